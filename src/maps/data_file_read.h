// Reading a whole data file named with the data files' backslashes.
#pragma once

#include <string>
#include <string_view>

#include "shared/file_bytes.h"

// The path with the data files' backslashes turned into this system's separator.
std::string MapsNativePath(std::string_view path);

// Reads the whole of a regular file into `bytes` by the data-file rule
// (`ReadDataFileBytes`): a path naming a pipe or a device cannot stall the host.
DataFileRead ReadMapsDataFile(const std::string& path, std::string& bytes);
