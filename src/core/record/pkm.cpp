/*
 * Loads a record file into a fixed 135-byte buffer and picks fields out of such a buffer.
 * readRecordFile has one body for Windows and one for POSIX systems. clspkm reads through the
 * pointer given to setData, which must be set before the first read and stay valid for as long as
 * reads follow.
 */
#include "core/record/pkm.h"

#ifdef _WIN32
#include "core/text/wide_path.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>

namespace velmora {

// Joins two bytes, the low one first, so the host's byte order does not matter: 0x34, 0x12 give
// 0x1234. The offset is not checked and must be at most 133.
std::uint32_t clspkm::u16At(std::size_t offset) const {
  const RecordBuffer& d = *data_;
  return static_cast<std::uint32_t>(d[offset]) | static_cast<std::uint32_t>(d[offset + 1]) << 8;
}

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

#ifdef _WIN32
std::optional<RecordBuffer> readRecordFile(const std::string& path) {
  // Only a regular file is read; a folder or a device is not a record.
  const DWORD attributes = GetFileAttributesW(widePath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
    return std::nullopt;
  std::FILE* file = _wfopen(widePath(path).c_str(), L"rb");
  if (!file) return std::nullopt;
  RecordBuffer buffer;
  buffer.fill(0xFF);
  const std::size_t have = std::fread(buffer.data(), 1, buffer.size(), file);
  // A short count alone only means a short file; ferror tells a read error from the end of the
  // file, and has to be asked before fclose.
  const bool failed = have < buffer.size() && std::ferror(file);
  std::fclose(file);
  if (failed) return std::nullopt;
  return buffer;
}
#else
std::optional<RecordBuffer> readRecordFile(const std::string& path) {
  // Non-blocking, so that opening a FIFO cannot hang the window; only a
  // regular file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  // Asks about the open descriptor, not the path, so the file checked is the file read even if the
  // path is replaced in between.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  RecordBuffer buffer;
  buffer.fill(0xFF);
  std::size_t have = 0;
  // One read may return fewer bytes than asked, so reading goes on from where it stopped until the
  // buffer is full or the file ends.
  while (have < buffer.size()) {
    const ssize_t n = ::read(fd, buffer.data() + have, buffer.size() - have);
    // A signal that interrupts the read is no failure; the same read is tried again.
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

#endif

}  // namespace velmora
