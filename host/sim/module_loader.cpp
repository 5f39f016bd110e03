#include "host/sim/module_loader.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/surface.h"
#include "platform/user.h"
#else
#include <dlfcn.h>
#include <stdlib.h>
#endif

namespace fs = std::filesystem;

namespace hostsim {

#ifdef _WIN32

void* OpenModule(const std::string& path, std::string* error) {
  HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!module) {
    if (error) *error = "error " + std::to_string(GetLastError());
    return nullptr;
  }
  // The system keeps no record of what is drawn: the texts the module and
  // the host draw and blit are noted for the transcript, and the module's
  // measuring answers with fixed metrics while the simulator asks for them.
  platform::WatchModuleDrawing(module);
  platform::WatchModuleDrawing(GetModuleHandleA(nullptr));
  // Wheel turns go straight to the module's mouse hooks, and it reads the
  // cursor where the simulator put it, as on Linux.
  platform::WatchModuleInput(module);
  return reinterpret_cast<void*>(module);
}

void* ModuleSymbol(void* module, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

void CloseModule(void* module) { FreeLibrary(static_cast<HMODULE>(module)); }

std::string MakeTemporaryFolder() {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    const fs::path folder =
        base / ("apronis-sim-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt));
    if (fs::create_directory(folder, ec)) return folder.string();
  }
  return {};
}

// Symbolic links need a privilege on Windows: the module and its data are copied.
void LinkOrCopy(const fs::path& from, const fs::path& to, std::error_code& ec) {
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
}

#else

void* OpenModule(const std::string& path, std::string* error) {
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module && error) *error = dlerror();
  return module;
}

void* ModuleSymbol(void* module, const char* name) { return dlsym(module, name); }

void CloseModule(void* module) { dlclose(module); }

std::string MakeTemporaryFolder() {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "apronis-sim-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

void LinkOrCopy(const fs::path& from, const fs::path& to, std::error_code& ec) {
  fs::create_symlink(from, to, ec);
}

#endif

}  // namespace hostsim
