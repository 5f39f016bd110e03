// Helpers shared by the fuzz targets: a private data folder that a target
// writes its input into before it calls a reader, and the input as text.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "shared/state.h"

namespace apronis_fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process under the system's temporary folder, ending in
// the separator as the plug-in's data folder does; removed at exit.
class DataFolder {
 public:
  DataFolder() : path_(std::filesystem::temp_directory_path() / ("apronis_fuzz_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~DataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string Path() const { return path_.string() + "/"; }
  std::string Write(const std::string& name, std::string_view content) const {
    const std::string file = Path() + name;
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(content.data(),
                                                                  static_cast<std::streamsize>(content.size()));
    return file;
  }

 private:
  std::filesystem::path path_;
};

// The one folder of the running target.
inline const DataFolder& Folder() {
  static const DataFolder folder;
  return folder;
}

// Starts a fresh shared state whose data folder holds the input as the data
// file `name`.
inline void UseDataFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  ResetSharedState();
  gShared.PluginDirectory = Folder().Path();
  Folder().Write(name, AsText(data, size));
}

}  // namespace apronis_fuzz
