// Reading a whole data file named with the data files' backslashes.
#pragma once

#include <string>
#include <string_view>

// The path with the data files' backslashes turned into this system's separator.
std::string MapsNativePath(std::string_view path);

// Reads the whole of a regular file into `bytes`; false (with `bytes` empty)
// when it is missing, unreadable or not a regular file, so a path naming a
// pipe or a device cannot stall the host.
bool ReadMapsDataFile(const std::string& path, std::string& bytes);
