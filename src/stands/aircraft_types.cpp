#include <nlohmann/json.hpp>
#include <string>

#include "shared/builtin.h"
#include "shared/file_bytes.h"
#include "shared/state.h"
#include "stands/reference_tables.h"
#include "stands/stands_state.h"

namespace {

using nlohmann::json;

const json* Member(const json& element, const char* name) {
  auto it = element.find(name);
  return it == element.end() ? nullptr : &*it;
}

const std::string* StringMember(const json& element, const char* name) {
  const json* value = Member(element, name);
  return value != nullptr && value->is_string() ? value->get_ptr<const std::string*>() : nullptr;
}

void ReadLetter(const json& element, const char* name, char& letter) {
  const std::string* text = StringMember(element, name);
  if (text != nullptr && text->size() == 1) letter = (*text)[0];
}

void ReadNumber(const json& element, const char* name, double& number) {
  const json* value = Member(element, name);
  if (value != nullptr && value->is_number()) number = value->get<double>();
}

// Reads one element of the array; stores it when it is valid and new.
void ReadType(const json& element, std::vector<std::string>& messages) {
  if (!element.is_object()) return;
  const std::string* icaoText = StringMember(element, "ICAO");
  if (icaoText == nullptr || icaoText->empty()) return;
  const std::string& icao = *icaoText;
  if (gShared.AircraftTypeDb.count(icao) != 0) return;

  AircraftType type;
  ReadLetter(element, "WTC", type.WTC);
  ReadLetter(element, "WTG", type.WTG);
  ReadLetter(element, "RECAT-EU", type.RECAT_EU);
  if (const std::string* use = StringMember(element, "Use")) type.Use = *use;
  const std::string* description = StringMember(element, "Description");
  if (type.Use.find_first_of("HI") == std::string::npos && description != nullptr && !description->empty() &&
      description->front() == 'H') {
    type.Use += "H";
  }
  ReadNumber(element, "Wingspan", type.wingspan);
  ReadNumber(element, "Length", type.length);
  ReadNumber(element, "Height", type.height);
  ReadNumber(element, "MTOW", type.MTOW);
  if (const std::string* iata = StringMember(element, "IATA")) type.IATA = type.IATA_cargo = *iata;
  if (const std::string* cargo = StringMember(element, "IATA_cargo")) type.IATA_cargo = *cargo;
  if (type.IATA.empty()) type.IATA = type.IATA_cargo;

  const std::string prefix = "File ICAO_Aircraft.json contains invalid data: ";
  bool bad = false;
  auto check = [&](double value, double limit, const char* what) {
    if (value >= 0 && value <= limit) return;
    messages.push_back(prefix + what + " out of range for type " + icao);
    bad = true;
  };
  check(type.wingspan, 999.9, "Wingspan");
  check(type.length, 999.9, "Fuselage length");
  check(type.height, 999.9, "Height");
  check(type.MTOW, 999999.9, "MTOW");
  if (type.Use.find_first_not_of(UsageLetters) != std::string::npos) {
    messages.push_back(prefix + "Description contains undefined characters for type " + icao);
    return;
  }
  if (!bad) gShared.AircraftTypeDb.emplace(icao, std::move(type));
}

}  // namespace

void AircraftTypeDb::Load() {
  auto& messages = gStands.AircraftTypeMessages;
  messages.clear();
  std::string text;
  const DataFileRead read = ReadDataFileBytes(gShared.PluginDirectory + "ICAO_Aircraft.json", text);
  if (DataFileRefused(read)) {
    // The types already read stay.
    messages.push_back(DataFileProblem("ICAO_Aircraft.json", read));
    return;
  }
  gShared.AircraftTypeDb.clear();
  if (read != DataFileRead::Read) return;
  const json document = json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (document.is_discarded() || !document.is_array()) {
    messages.push_back("Plugin data failure : Unable to parse ICAO_Aircraft.json");
    return;
  }
  for (const json& element : document) ReadType(element, messages);
}
