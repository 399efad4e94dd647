#include "core/text/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace velmora {
namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel's own limit for a path

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The target does not exist yet, or is a regular file that may be written.
// Anything else (a FIFO, a device, a folder) is never opened: a FIFO would
// block until a reader came.
bool replaceable(const std::string& target, struct stat& existing, bool& exists) {
  exists = ::stat(target.c_str(), &existing) == 0;
  if (!exists) return errno == ENOENT;
  return S_ISREG(existing.st_mode) && ::access(target.c_str(), W_OK) == 0;
}

std::string randomSuffix() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string suffix(6, ' ');
  for (char& c : suffix) c = kLetters[pick(random)];
  return suffix;
}

// Why the temporary file could not be made: the folder, the disk, or else
// something in the way.
OutputFailure createFailureOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: return OutputFailure::FolderReadOnly;
    case ENOSPC:
    case EDQUOT: return OutputFailure::DiskFull;
    default: return OutputFailure::Unavailable;
  }
}

// A new file beside the target, created with the usual permissions (0666
// less the umask); its descriptor, or -1.
int createTemporary(const std::string& target, std::string& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target + kUnfinishedMarker + randomSuffix();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Makes the rename itself last; a folder that cannot be synced loses nothing
// but that guarantee.
void syncFolderOf(const std::string& path) {
  const std::string folder = folderOf(path);
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> outputTarget(const std::string& name) {
  std::string path = name;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) return std::nullopt;  // changed under us
    link.resize(static_cast<std::size_t>(n));
    path = link.front() == '/' ? link : folderOf(path) + link;
  }
  return std::nullopt;
}

OutputFailure replaceCheck(const std::string& name) {
  const auto target = outputTarget(name);
  struct stat existing;
  bool exists = false;
  if (!target || !replaceable(*target, existing, exists)) return OutputFailure::Unavailable;
  std::string temporary;
  const int fd = createTemporary(*target, temporary);
  if (fd < 0) return createFailureOf(errno);
  ::close(fd);
  ::unlink(temporary.c_str());
  return OutputFailure::None;
}

bool ReplacingFile::open(const std::string& name) {
  abandon();
  failure_ = OutputFailure::Unavailable;
  const auto target = outputTarget(name);
  struct stat existing;
  bool exists = false;
  if (!target || !replaceable(*target, existing, exists)) return false;
  const int fd = createTemporary(*target, temporary_);
  if (fd < 0) {
    failure_ = createFailureOf(errno);
    temporary_.clear();
    return false;
  }
  if (exists) ::fchmod(fd, existing.st_mode & 07777);  // the new file keeps the old one's permissions
  stream_ = ::fdopen(fd, "wb");
  if (!stream_) {
    ::close(fd);
    abandon();
    return false;
  }
  target_ = *target;
  failure_ = OutputFailure::None;
  return true;
}

bool ReplacingFile::commit() {
  if (!stream_) return false;
  int error = 0;
  const auto failed = [&] {
    if (error == 0) error = errno;
    return false;
  };
  bool ok = std::fflush(stream_) == 0 || failed();
  // A file system that cannot sync (EINVAL) has nothing more to write out.
  if (ok && ::fsync(::fileno(stream_)) != 0 && errno != EINVAL) ok = failed();
  if (std::fclose(stream_) != 0) ok = ok && failed();
  stream_ = nullptr;
  if (ok && ::rename(temporary_.c_str(), target_.c_str()) != 0) ok = failed();
  if (!ok) {
    failure_ = writeFailureOf(error);
    abandon();
    return false;
  }
  temporary_.clear();
  syncFolderOf(target_);
  return true;
}

void ReplacingFile::abandon() {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace velmora
