// Settings file of benchmarks that run the plug-in in the host simulator.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/plugin.h"
#include "platform/module.h"

// The plug-in's data folder is the program's folder: keep the update check
// off. Written under a temporary name and renamed, so that benchmark programs
// running side by side never read a half-written file.
inline void WriteProgramSettings() {
  const std::string folder = platform::ModuleFolder(reinterpret_cast<const void*>(&MouseHookProc));
  const std::string temporary = folder + "AXpluginSettings.txt." + std::to_string(getpid());
  std::ofstream(temporary, std::ios::binary) << "HTTP_UpdateCheckURL=\r\n";
  std::filesystem::rename(temporary, folder + "AXpluginSettings.txt");
}
