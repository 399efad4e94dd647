/*
 * Tests writability by really opening the path, without O_TRUNC.
 */
#include "shell/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace velmora {

bool canWriteFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);  // a FIFO must not block
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  if (errno != ENOENT) return false;
  // O_EXCL fails if the file has appeared meanwhile, so the unlink below is reached only after
  // this call created the file.
  fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(path.c_str());
  return true;
}

}  // namespace velmora
