// Loading a plug-in module and finding its entry functions, and the run
// folder it is loaded from: the system's own loader on each platform.
#pragma once

#include <filesystem>
#include <string>

namespace hostsim {

// The loaded module, or null with the loader's reason in error.
void* OpenModule(const std::string& path, std::string* error);
void* ModuleSymbol(void* module, const char* name);
void CloseModule(void* module);

// A new empty folder under the system's temporary folder; empty on failure.
std::string MakeTemporaryFolder();
// Makes `to` stand for `from` (a file or a folder): a symbolic link where the
// system has them for every user, else a copy.
void LinkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to,
                std::error_code& ec);

}  // namespace hostsim
