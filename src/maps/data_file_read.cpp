#include "maps/data_file_read.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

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
  std::ifstream in(native, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    bytes.clear();
    return false;
  }
  return true;
}
