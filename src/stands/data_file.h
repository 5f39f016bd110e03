// Small readers shared by the data-file loaders of this folder: whole files as
// lines, and numbers written the way hand-edited files write them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/file_bytes.h"
#include "shared/numbers.h"

// Reads the file at `path` into `lines` by the data-file rule
// (`ReadDataFileBytes`), one entry per line feed; a trailing carriage return
// is dropped, a last line without a line feed still counts. "\" separators
// in the path are read as "/". `lines` stays empty unless the file was read.
DataFileRead StandsReadLines(const std::string& path, std::vector<std::string>& lines);
// The same lines as views into `text`, which takes the file's bytes.
DataFileRead StandsReadText(const std::string& path, std::string& text, std::vector<std::string_view>& lines);

// The number at the start of `text` after leading blanks: optional sign,
// digits and one decimal point, no exponent; the rest of the text is ignored
// ("12abc" gives 12). Nothing when there is no number or it is out of range.
// Inline, so that the optional is built in the caller's registers.
inline std::optional<double> StandsToDouble(std::string_view text) { return TextToDecimal(text); }
// The same for a whole number in base 10 that fits 32 bits.
inline std::optional<std::int32_t> StandsToInt(std::string_view text) { return TextToInt32(text); }

// The lenient forms: 0 where the strict ones give nothing.
inline double StandsToDoubleOr0(std::string_view text) { return TextToDecimal(text).value_or(0.0); }
inline std::int32_t StandsToIntOr0(std::string_view text) { return TextToInt32(text).value_or(0); }

// True when `text` is made only of blanks and tabs (an empty text too).
bool StandsIsBlank(std::string_view text);
// True when a line's first field holds '/' or ';': the line is a comment.
inline bool StandsIsCommentField(std::string_view field) {
  for (char c : field) {
    if (c == '/' || c == ';') return true;
  }
  return false;
}

// Keeps "Line <n> : <line><text>" in `problem` when `problem` is still empty:
// the first-problem rule of the line-oriented data files.
void StandsRecordFirstProblem(std::string& problem, int lineNumber, std::string_view line, std::string_view text);
