// Splitting texts into pieces: every text data-file reader uses this.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Appends to `out` every maximal run of characters of `text` that are not in
// `delimiters` (empty pieces never occur). With `clear` set, `out` is emptied
// first.
void SplitString(std::string_view text, std::vector<std::string>& out, std::string_view delimiters, bool clear);
// The same pieces as views into `text`, for readers that keep none of them.
void SplitStringViews(std::string_view text, std::vector<std::string_view>& out, std::string_view delimiters,
                      bool clear);

// The lines of a text file's bytes into `lines` (emptied first): one per line
// feed, a carriage return at the end of a line dropped; a last line without a
// line feed still counts.
void SplitTextLines(std::string_view text, std::vector<std::string_view>& lines);
