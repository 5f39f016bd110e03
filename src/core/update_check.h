// The check for a newer plug-in version: once per load, on a worker thread,
// ask the update address what the latest version of the running channel
// (beta or release) is, and tell the controller in a message box when it is
// newer than the running one.
#pragma once

#include <string>
#include <string_view>

#include "platform/worker.h"
#include "shared/builtin.h"
#include "shared/http_download.h"

// What a check ends in: a message box to show, or nothing.
struct UpdateCheckMessage {
  enum class Icon { None, Information, Warning };
  Icon icon = Icon::None;  // None: nothing to show
  std::string text;
};

// True when a check is to run at all: an address is set and the version is
// not a development build.
bool UpdateCheckWanted(std::string_view url, std::string_view version = PluginVersion);

// What an answer body (JSON or line form) means for the running version.
UpdateCheckMessage ReadUpdateAnswer(std::string_view body, std::string_view version = PluginVersion,
                                    std::string_view versionCode = PluginVersionCode);

// The message of a failed transfer. A body over the size limit counts as an
// unreadable answer.
UpdateCheckMessage UpdateTransferFailure(const DownloadResult& result);

// Downloads `url` and reads the answer; synchronous.
UpdateCheckMessage CheckForUpdate(const std::string& url, const DownloadOptions& options = {},
                                  std::string_view version = PluginVersion,
                                  std::string_view versionCode = PluginVersionCode);

// The worker's routine: runs the check and shows its message box, if any
// (system-modal, no owner, captioned with the plug-in name). A stop request
// (module unload) aborts the transfer and suppresses the box. Returns 0 in
// every case.
unsigned long UpdateCheckThread(const std::string& url, const platform::StopToken& stop);

// Starts the check on a detached worker of this module with its own copy of
// the address (the current value of HTTP_UpdateCheckURL). Starts nothing and
// returns false when UpdateCheckWanted says no or no thread could be made.
bool StartUpdateCheck(std::string url);
