/*
 * Wraps a C stream whose failed_ flag gathers short writes and close errors, so the result of
 * close answers for all the writes before it.
 */
#include "text/cp932_file.h"

#include "text/cp932.h"

namespace velmora {

Cp932File::~Cp932File() { close(); }

bool Cp932File::create(const std::string& path) {
  close();
  failed_ = false;
  // Binary mode keeps CR LF as written.
  file_ = std::fopen(path.c_str(), "wb");
  return file_ != nullptr;
}

void Cp932File::writeRaw(std::string_view cp932) {
  if (!file_ || cp932.empty()) return;
  if (std::fwrite(cp932.data(), 1, cp932.size(), file_) != cp932.size()) failed_ = true;
}

void Cp932File::writeLine(std::string_view utf8) {
  std::string bytes = toCp932(utf8);
  bytes += "\r\n";
  writeRaw(bytes);
}

bool Cp932File::close() {
  // A second close repeats the first one's verdict.
  if (!file_) return !failed_;
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

}  // namespace velmora
