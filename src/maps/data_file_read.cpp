#include "maps/data_file_read.h"

#include <algorithm>
#include <filesystem>

#include "shared/file_bytes.h"

std::string MapsNativePath(std::string_view path) {
  std::string native(path);
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

bool ReadMapsDataFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  const std::string native = MapsNativePath(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(native, ec)) return false;
  // One sized read: a maps file of 100,000 lines must load fast.
  return ReadWholeFileBytes(native, bytes);
}
