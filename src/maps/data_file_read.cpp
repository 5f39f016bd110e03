/*
 * Turns a data-file path's backslashes into forward slashes, then reads the whole file by the
 * data-file rule.
 */
#include "maps/data_file_read.h"

#include <algorithm>

std::string MapsNativePath(std::string_view path) {
  std::string native(path);
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

DataFileRead ReadMapsDataFile(const std::string& path, std::string& bytes) {
  return ReadDataFileBytes(MapsNativePath(path), bytes);
}
