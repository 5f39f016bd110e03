// Reading a whole file into memory for the data-file readers.
#pragma once

#include <string>

// Reads the file at `path` (this system's separators) into `bytes`: a regular
// file in one sized read, anything else to its end. False (with `bytes`
// empty) when it does not open or a read fails.
bool ReadWholeFileBytes(const std::string& path, std::string& bytes);
