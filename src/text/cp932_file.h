// A text file written the way the system's output files are: contents in code
// page 932, every line ending in CR LF, replacing any earlier file of the name.
// The file name stays in the platform's own encoding (UTF-8 here).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace velmora {

class Cp932File {
 public:
  Cp932File() = default;
  ~Cp932File();
  Cp932File(const Cp932File&) = delete;
  Cp932File& operator=(const Cp932File&) = delete;

  // Creates or empties the file; false when it cannot be created.
  bool create(const std::string& path);
  bool isOpen() const { return file_ != nullptr; }

  // Writes the UTF-8 line in code page 932, followed by CR LF.
  void writeLine(std::string_view utf8);
  // Writes bytes that are already in code page 932, line ends included.
  void writeRaw(std::string_view cp932);

  // Flushes and closes; false when anything failed to reach the file.
  bool close();

 private:
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

}  // namespace velmora
