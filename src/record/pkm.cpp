/*
 * Loads a record file into a fixed-size buffer and decodes fields from fixed byte offsets in it.
 * Multi-byte fields are little-endian, and every offset passed in must leave the whole field
 * inside the buffer.
 */
#include "record/pkm.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace velmora {

std::uint32_t clspkm::u16At(std::size_t offset) const {
  const RecordBuffer& d = *data_;
  return static_cast<std::uint32_t>(d[offset]) | static_cast<std::uint32_t>(d[offset + 1]) << 8;
}

// The low half comes first: bytes 78 56 34 12 give 0x12345678.
std::uint32_t clspkm::u32At(std::size_t offset) const { return u16At(offset) | u16At(offset + 2) << 16; }

clspkm::Ids clspkm::readIds() const { return {u32At(0), u16At(12), u16At(14)}; }

clspkm::IvDword clspkm::readIvs() const {
  const std::uint32_t dword = u32At(56);
  return {dword, static_cast<std::uint8_t>((dword >> 30) & 1u)};
}

strCreate clspkm::readDates() const {
  const RecordBuffer& d = *data_;
  strCreate c;
  c.eggYear = d[120];
  c.eggMonth = d[121];
  c.eggDay = d[122];
  c.metYear = d[123];
  c.metMonth = d[124];
  c.metDay = d[125];
  return c;
}

std::optional<RecordBuffer> readRecordFile(const std::string& path) {
  // Non-blocking, so that opening a FIFO cannot hang the window; only a
  // regular file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  // Checks the open descriptor and not the path, so the file tested is the one that is read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  RecordBuffer buffer;
  // What a short file does not fill stays 0xFF, so an empty file gives a buffer of 0xFF and not
  // nullopt. Bytes beyond the buffer's size are not read.
  buffer.fill(0xFF);
  std::size_t have = 0;
  while (have < buffer.size()) {
    const ssize_t n = ::read(fd, buffer.data() + have, buffer.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return buffer;
}

}  // namespace velmora
