#include "maps/data_file_read.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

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
  std::ifstream in(native, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  bytes.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    bytes.clear();
    return false;
  }
  return true;
}
