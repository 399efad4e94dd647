/*
 * Creates the output folder under the given home and makes it the process's working directory, so
 * relative paths used afterwards resolve there.
 */
#include "core/record/output_folder.h"

#include <filesystem>

namespace velmora {

std::string enterDesktopOutputFolder(const std::string& home) {
  namespace fs = std::filesystem;
  if (home.empty()) return {};
  std::error_code ec;
  const fs::path folder = fs::path(home) / kDesktopOutputFolder;
  fs::create_directories(folder, ec);
  // This test decides, not the error of the creation before it.
  if (!fs::is_directory(folder, ec)) return {};
  fs::current_path(folder, ec);
  if (ec) return {};
  return folder.string();
}

}  // namespace velmora
