// Files the tests write and look for: an older output, the unfinished
// outputs left in a folder, a dropped record.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/prng.h"
#include "core/text/replacing_file.h"

namespace velmora {

// Files of the folder whose names say they are unfinished outputs.
inline std::vector<std::string> unfinishedFiles(const std::filesystem::path& dir = ".") {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().find(kUnfinishedMarker) != std::string::npos)
      names.push_back(e.path().filename().string());
  return names;
}

inline void writeOld(const std::string& name) { std::ofstream(name, std::ios::binary) << "old results\r\n"; }

inline void writeRecord(const std::string& path, u32 pid, u32 ivDword, std::size_t size = 136) {
  std::string bytes(size, '\0');
  for (int i = 0; i < 4 && static_cast<std::size_t>(i) < size; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(pid >> (8 * i));
  for (int i = 0; i < 4 && 56u + static_cast<std::size_t>(i) < size; ++i)
    bytes[56 + static_cast<std::size_t>(i)] = static_cast<char>(ivDword >> (8 * i));
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace velmora
