// Where a module's file lies: the plug-in finds its data folder next to its
// own module file, not next to the host program.
#pragma once

#include <string>

namespace platform {

// Full path of the module (shared library or program) that contains the address.
std::string ModulePath(const void* address);
// The same path up to and including its last '/' (or '\\' on Windows).
std::string ModuleFolder(const void* address);

}  // namespace platform
