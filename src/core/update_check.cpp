/*
 * Asks a web address whether a newer plug-in version exists and turns the answer into a message
 * box text. StartUpdateCheck runs the check on a detached worker. The worker downloads the body,
 * and ReadUpdateAnswer reads it as JSON when it contains a '{' and as text lines otherwise. A body
 * with no newer version gives an empty message and shows no box. A transfer failure or unreadable
 * answer gives a warning.
 */
#include "core/update_check.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/user.h"
#include "shared/numbers.h"
#include "shared/text.h"

namespace {

// The same warning is used for any unreadable answer and for an oversize download.
constexpr std::string_view kUnreadable = "Check for plugin updates failed";

UpdateCheckMessage Warning(std::string text) { return {UpdateCheckMessage::Icon::Warning, std::move(text)}; }
UpdateCheckMessage Information(std::string text) { return {UpdateCheckMessage::Icon::Information, std::move(text)}; }

// Version codes are bare digits: no blanks, no sign.
constexpr NumberSyntax kVersionDigits{.space = false, .sign = false, .wholeText = true};

// Anything that is not bare digits counts as version 0.
int VersionCodeValue(std::string_view code) { return TextToInt32(code, {.syntax = kVersionDigits}).value_or(0); }

// Exactly eight decimal digits: major, minor, patch, build (two each).
bool IsVersionCode(std::string_view s) {
  return s.size() == 8 && TextToInt32(s, {.syntax = kVersionDigits}).has_value();
}

// Codes compare as numbers: "01070100" (1070100) is newer than "01070002" (1070002).
bool IsNewer(std::string_view code, std::string_view runningCode) {
  return VersionCodeValue(code) > VersionCodeValue(runningCode);
}

// "1.7", "1.7.1", "1.7.0.2" (release) or "1.7 beta 2", "1.7.1 beta 2" (beta).
std::string VersionText(std::string_view code, bool beta) {
  const auto group = [code](std::size_t i) { return VersionCodeValue(code.substr(i, 2)); };
  const bool patch = code.substr(4, 2) != "00";
  const bool build = code.substr(6, 2) != "00";
  std::string text = fmt::format("{}.{}", group(0), group(2));
  if (beta) {
    if (patch) text += fmt::format(".{}", group(4));
    text += fmt::format(" beta {}", group(6));
  } else {
    if (patch || build) text += fmt::format(".{}", group(4));
    if (build) text += fmt::format(".{}", group(6));
  }
  return text;
}

// The member `name` of `object` when it is a JSON string, else `fallback`.
std::string StringMember(const nlohmann::json& object, const char* name, std::string fallback) {
  if (!object.is_object()) return fallback;
  const auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

UpdateCheckMessage ReadJsonAnswer(std::string_view body, std::string_view version, std::string_view versionCode) {
  // Only called when the body holds a '{', so find cannot return npos here; any text before the
  // brace is skipped.
  const std::string_view json = body.substr(body.find('{'));
  const nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false,
                                                   /*ignore_comments=*/true);
  // The channel comes from "beta" appearing in the running version text.
  const bool beta = version.find("beta") != std::string_view::npos;
  const char* channel = beta ? "beta" : "release";
  if (doc.is_discarded() || !doc.is_object()) return Warning(std::string(kUnreadable));
  const auto record = doc.find(channel);
  if (record == doc.end()) return Warning(std::string(kUnreadable));

  // A missing or non-object "latest" reads as this null value, so its version falls back to "0".
  // That fails IsVersionCode and gives the warning.
  const nlohmann::json none;
  const auto latestIt = record->is_object() ? record->find("latest") : record->end();
  const nlohmann::json& latest = record->is_object() && latestIt != record->end() ? *latestIt : none;
  const std::string latestVersion = StringMember(latest, "version", "0");
  const std::string published = StringMember(latest, "published", "0");
  const std::string address = StringMember(*record, "update", "");
  // A missing "published" ("0") is accepted, but a present one must be a version code. A missing
  // update address is a warning too.
  if (!IsVersionCode(latestVersion) || (published != "0" && !IsVersionCode(published)) || address.empty())
    return Warning(std::string(kUnreadable));

  // A version that is not newer gives an empty message.
  if (!IsNewer(latestVersion, versionCode)) return {};
  return Information("New plugin version " + VersionText(latestVersion, beta) + " is available\nDownload at : " +
                     address);
}

UpdateCheckMessage ReadLineAnswer(std::string_view body, std::string_view version, std::string_view versionCode) {
  // The line format picks its channel by any 'b' in the version text and reads "Release <code>" or
  // "Beta <code>" lines plus an "UpdateURL=" line.
  const bool beta = version.find('b') != std::string_view::npos;
  const std::string_view prefix = beta ? "Beta " : "Release ";
  std::vector<std::string> lines;
  SplitString(body, lines, "\r\n", true);
  bool found = false;
  std::vector<std::string> pieces;
  std::string address;
  for (const std::string& line : lines) {
    if (line.starts_with(prefix)) {
      // The last version line of the channel counts.
      SplitString(line, pieces, " ", true);
      found = true;
    } else if (line.starts_with("UpdateURL=")) {
      address = line.substr(10);
    }
  }
  // Having no line for the channel is a warning. A channel line with no code after its word gives
  // no message at all.
  if (!found || (pieces.size() >= 2 && !IsVersionCode(pieces[1]))) return Warning(std::string(kUnreadable));
  if (pieces.size() < 2 || !IsNewer(pieces[1], versionCode)) return {};
  // Beta answers name no download address; release answers use the UpdateURL line, which is empty
  // when that line is missing.
  if (beta) return Information("New beta version is available\nFor updates and latest news, visit the Kelmora forums.");
  return Information("New plugin version is available\nDownload at : " + address);
}

}  // namespace

// No check is made without a URL or for versions containing "dev".
bool UpdateCheckWanted(std::string_view url, std::string_view version) {
  return !url.empty() && version.find("dev") == std::string_view::npos;
}

UpdateCheckMessage ReadUpdateAnswer(std::string_view body, std::string_view version, std::string_view versionCode) {
  if (body.find('{') != std::string_view::npos) return ReadJsonAnswer(body, version, versionCode);
  return ReadLineAnswer(body, version, versionCode);
}

// An oversize body counts as unreadable. Otherwise the transfer's error text is shown, with the
// HTTP code when it is nonzero.
UpdateCheckMessage UpdateTransferFailure(const DownloadResult& result) {
  if (result.oversize) return Warning(std::string(kUnreadable));
  std::string text = "Internet connection failure\nUnable to check for updates (" + result.errorText;
  if (result.httpCode != 0) text += fmt::format(" {:d}", result.httpCode);
  text += ")";
  return Warning(std::move(text));
}

UpdateCheckMessage CheckForUpdate(const std::string& url, const DownloadOptions& options, std::string_view version,
                                  std::string_view versionCode) {
  const DownloadResult result = HttpDownload(url, options);
  if (!result.ok) return UpdateTransferFailure(result);
  return ReadUpdateAnswer(result.body, version, versionCode);
}

unsigned long UpdateCheckThread(const std::string& url, const platform::StopToken& stop) {
  DownloadOptions options;
  // The download is cancelled once unload asks the worker to stop.
  options.cancelled = [&stop] { return stop.StopRequested(); };
  const UpdateCheckMessage message = CheckForUpdate(url, options);
  // No box is shown when there is nothing to say or a stop was asked for. The system-modal box
  // blocks only this worker.
  if (message.icon == UpdateCheckMessage::Icon::None || stop.StopRequested()) return 0;
  const UINT icon = message.icon == UpdateCheckMessage::Icon::Information ? MB_ICONINFORMATION : MB_ICONWARNING;
  const std::string caption(PluginName);
  MessageBoxA(nullptr, message.text.c_str(), caption.c_str(), MB_OK | MB_SYSTEMMODAL | icon);
  return 0;
}

bool StartUpdateCheck(std::string url) {
  if (!UpdateCheckWanted(url)) return false;
  // The worker is tied to this module by the address of StartUpdateCheck, so unload can stop it.
  // The URL is moved into the worker's lambda, and the return value tells whether the worker
  // started.
  return platform::StartDetachedWorker(reinterpret_cast<const void*>(&StartUpdateCheck),
                                       [url = std::move(url)](const platform::StopToken& stop) {
                                         UpdateCheckThread(url, stop);
                                       });
}
