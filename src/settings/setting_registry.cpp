/*
 * Turns value forms into registry rows and keeps every row in gSettings.Registry: the Keys vector
 * holds them in registration order, and the Index map points from a key to its position. Every
 * access goes through Table(), which adds the built-in rows once, on first use, so lookups and
 * registrations always see them. Each factory wraps a reader, either a whole-value ValueForm or a
 * bounded RangeForm, into TypedSettingKey, which derives the scope, reset and display copy. The
 * creation copy walks the rows in that order.
 */
#include "settings/setting_registry.h"

#include "settings/setting_forms.h"

namespace {

SettingKeyTable& Table() {
  SettingKeyTable& table = gSettings.Registry;
  // The flag is set before AddBuiltinSettingKeys runs, so a registration made from inside it,
  // which reaches Table() again, does not start the built-ins a second time.
  if (!table.BuiltinsAdded) {
    table.BuiltinsAdded = true;
    AddBuiltinSettingKeys();
  }
  return table;
}

// A form that reads the whole value with `read` and keeps what it returns.
template <class T, class Read>
SettingForm<T> ValueForm(Read read) {
  // On nullopt the value is left as it was and false is returned, which Apply turns into Invalid
  // without touching the target.
  return [read](const SettingContext& context, T& value) {
    const std::optional<T> result = read(context);
    if (!result) return false;
    value = *result;
    return true;
  };
}

template <class T>
SettingForm<T> RangeForm(std::optional<T> (*read)(std::string_view), T min, T max) {
  return ValueForm<T>([read, min, max](const SettingContext& context) -> std::optional<T> {
    const std::optional<T> number = read(context.Entry.Value);
    // The bounds are inclusive, and the negated form rejects NaN for doubles because every
    // comparison with NaN is false. With min 0 and max 19, 19 passes and 20 fails.
    if (!number || !(*number >= min && *number <= max)) return std::nullopt;
    return number;
  });
}

}  // namespace

SettingKey SpecialSettingKey(std::string key, SettingScope scope,
                             std::function<SettingResult(const SettingContext&)> apply) {
  // The row gets only a key, a scope and a handler: no Reset and no CopyToDisplay, so loads never
  // reset it or copy it to a display.
  SettingKey row;
  row.Key = std::move(key);
  row.Scope = scope;
  row.Apply = std::move(apply);
  return row;
}

SettingKey FlagKey(std::string key, GlobalSlot<bool> global, DisplaySlot<bool> display, CopyClass copy,
                   std::optional<bool> guiVersion1) {
  return TypedSettingKey<bool>(
      std::move(key), ValueForm<bool>([](const SettingContext& c) { return ReadSettingFlag(c.Entry.Value); }),
      global, display, copy, guiVersion1);
}

SettingKey IntegerKey(std::string key, int min, int max, GlobalSlot<int> global, DisplaySlot<int> display,
                      CopyClass copy, std::optional<int> guiVersion1) {
  return TypedSettingKey<int>(std::move(key), RangeForm<int>(ReadSettingInteger, min, max), global, display, copy,
                              guiVersion1);
}

SettingKey HexIntegerKey(std::string key, int min, int max, GlobalSlot<int> global, DisplaySlot<int> display,
                         CopyClass copy) {
  // The same inclusive check as IntegerKey, but the text is read by ReadSettingHexInteger. This
  // factory takes no GUI-version-1 value.
  return TypedSettingKey<int>(std::move(key), RangeForm<int>(ReadSettingHexInteger, min, max), global, display,
                              copy);
}

SettingKey RealKey(std::string key, double min, double max, GlobalSlot<double> global,
                   DisplaySlot<double> display, CopyClass copy) {
  return TypedSettingKey<double>(std::move(key), RangeForm<double>(ReadSettingReal, min, max), global, display,
                                 copy);
}

SettingKey ChoiceKey(std::string key, std::vector<std::string_view> choices, GlobalSlot<int> global,
                     DisplaySlot<int> display, CopyClass copy) {
  // The choices are moved into the form, so every row keeps its own list for later loads.
  return TypedSettingKey<int>(std::move(key), ValueForm<int>([choices = std::move(choices)](const SettingContext& c) {
                                return ReadSettingChoice(c.Entry.Value, choices);
                              }),
                              global, display, copy);
}

SettingKey ColourKey(std::string key, GlobalSlot<COLORREF> global, DisplaySlot<COLORREF> display, CopyClass copy,
                     std::optional<COLORREF> guiVersion1) {
  return TypedSettingKey<COLORREF>(
      std::move(key), ValueForm<COLORREF>([](const SettingContext& c) { return ReadSettingColour(c.ValueFields); }),
      global, display, copy, guiVersion1);
}

SettingKey TextKey(std::string key, GlobalSlot<std::string> global, DisplaySlot<std::string> display,
                   CopyClass copy) {
  return TypedSettingKey<std::string>(
      std::move(key), ValueForm<std::string>([](const SettingContext& c) { return std::optional(c.Entry.Value); }),
      global, display, copy);
}

SettingKey AddressTextKey(std::string key, GlobalSlot<std::string> global) {
  return TypedSettingKey<std::string>(
      std::move(key),
      ValueForm<std::string>(
          [](const SettingContext& c) { return std::optional(ReadSettingAddress(c.Entry.RawValue)); }),
      global, nullptr);
}

std::vector<SettingKey> FontKeys(std::string_view prefix, GlobalSlot<FontSpec> global,
                                 DisplaySlot<FontSpec> display, CopyClass copy) {
  using Reader = bool (*)(std::string_view, FontSpec&);
  // The lambda captures the arguments by reference. This only holds because it is called before
  // FontKeys returns.
  const auto key = [&](std::string_view suffix, Reader read) {
    return TypedSettingKey<FontSpec>(
        std::string(prefix) + std::string(suffix),
        [read](const SettingContext& c, FontSpec& font) { return read(c.Entry.Value, font); }, global, display,
        copy);
  };
  std::vector<SettingKey> rows;
  rows.push_back(key("Font", ReadFontFace));
  rows.push_back(key("FontSize", ReadFontSize));
  rows.push_back(key("FontStyle", ReadFontStyle));
  return rows;
}

void RegisterSettingKey(SettingKey row) {
  SettingKeyTable& table = Table();
  // Rows without a key, such as those from SettingWithoutKey, are always appended and never
  // indexed. FindSettingKey cannot find them, but they still take part in reset and copy.
  if (row.Key.empty()) {
    table.Keys.push_back(std::move(row));
    return;
  }
  const auto found = table.Index.find(row.Key);
  if (found != table.Index.end()) {
    // A duplicate key replaces the old row in place, so the row keeps its first position in the
    // registration order.
    table.Keys[found->second] = std::move(row);
    return;
  }
  // The index recorded is the size before push_back, which is the position the row is about to
  // take.
  table.Index.emplace(row.Key, table.Keys.size());
  table.Keys.push_back(std::move(row));
}

const SettingKey* FindSettingKey(std::string_view key) {
  const SettingKeyTable& table = Table();
  const auto found = table.Index.find(key);
  // The pointer points into the Keys vector. A later registration that appends a row may
  // reallocate the vector and leave the pointer dangling.
  return found == table.Index.end() ? nullptr : &table.Keys[found->second];
}

const std::vector<SettingKey>& AllSettingKeys() { return Table().Keys; }

void CopySettingsAtDisplayCreation(DisplayData& display) {
  display.DisplayStyle = gSettings.System_GUI_Version;
  for (const SettingKey& row : AllSettingKeys()) {
    // Unlike CopyGlobalsToDisplay, which takes Load only, a new display also takes the Creation
    // rows.
    if (row.CopyToDisplay && (row.Copy == CopyClass::Load || row.Copy == CopyClass::Creation)) {
      row.CopyToDisplay(display);
    }
  }
}
