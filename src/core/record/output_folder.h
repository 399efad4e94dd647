// Where the window's output files go. Started from a terminal, they go into
// the terminal's folder, as always. Started from the desktop's menu (the
// desktop entry runs `velmora --desktop`), the desktop's own choice of
// folder may be the home folder or even /, so they go into the folder
// "Velmora" in the home folder, made when missing.
#pragma once

#include <string>

namespace velmora {

inline constexpr const char* kDesktopOutputFolder = "Velmora";

// Makes <home>/Velmora when missing and makes it the working folder.
// Returns the folder, or an empty string (and the working folder unchanged)
// when it cannot be made or entered.
std::string enterDesktopOutputFolder(const std::string& home);

}  // namespace velmora
