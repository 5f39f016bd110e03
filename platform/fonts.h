// Installed font families: fontconfig's list in the real world, or a fixed
// list that tests set. Names are Windows-1252 (names that cannot be written in
// it are left out), sorted, without duplicates.
#pragma once

#include <string>
#include <vector>

namespace platform {

std::vector<std::string> InstalledFontFamilies();
void SetInstalledFontFamilies(std::vector<std::string> families);
// Back to fontconfig's list.
void UseSystemFontFamilies();

}  // namespace platform
