// Splitting texts into pieces: every text data-file reader uses this.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Appends to `out` every maximal run of characters of `text` that are not in
// `delimiters` (empty pieces never occur). With `clear` set, `out` is emptied
// first.
void SplitString(std::string_view text, std::vector<std::string>& out, std::string_view delimiters, bool clear);
