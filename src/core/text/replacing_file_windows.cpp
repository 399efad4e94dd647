// Output files on Windows: the same contract as on POSIX systems, through
// the wide-character API so that Japanese names stay whole. The temporary
// file is created beside the target and moved over it once flushed to the
// disk; a name that is a folder or a device is never opened.
#include <fcntl.h>
#include <io.h>

#include <random>

#include "core/text/replacing_file.h"
#include "core/text/wide_path.h"

namespace velmora {
namespace {

bool replaceable(const std::string& target) {
  const DWORD attributes = GetFileAttributesW(widePath(target).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_FILE_NOT_FOUND;
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_READONLY)) == 0;
}

std::string randomSuffix() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string suffix(6, ' ');
  for (char& c : suffix) c = kLetters[pick(random)];
  return suffix;
}

HANDLE createTemporary(const std::string& target, std::string& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target + kUnfinishedMarker + randomSuffix();
    const HANDLE h = CreateFileW(widePath(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return h;
  }
  return INVALID_HANDLE_VALUE;
}

OutputFailure createFailureOf(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return OutputFailure::FolderReadOnly;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return OutputFailure::DiskFull;
    default: return OutputFailure::Unavailable;
  }
}

}  // namespace

// Windows has no symbolic links in the players' folders to speak of: the
// name is the target.
std::optional<std::string> outputTarget(const std::string& name) { return name; }

OutputFailure replaceCheck(const std::string& name) {
  if (!replaceable(name)) return OutputFailure::Unavailable;
  std::string temporary;
  const HANDLE h = createTemporary(name, temporary);
  if (h == INVALID_HANDLE_VALUE) return createFailureOf(GetLastError());
  CloseHandle(h);
  DeleteFileW(widePath(temporary).c_str());
  return OutputFailure::None;
}

bool ReplacingFile::open(const std::string& name) {
  abandon();
  failure_ = OutputFailure::Unavailable;
  if (!replaceable(name)) return false;
  const HANDLE h = createTemporary(name, temporary_);
  if (h == INVALID_HANDLE_VALUE) {
    failure_ = createFailureOf(GetLastError());
    temporary_.clear();
    return false;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
  stream_ = fd >= 0 ? _fdopen(fd, "wb") : nullptr;
  if (!stream_) {
    if (fd >= 0) _close(fd);
    else CloseHandle(h);
    abandon();
    return false;
  }
  target_ = name;
  failure_ = OutputFailure::None;
  return true;
}

bool ReplacingFile::commit() {
  if (!stream_) return false;
  bool ok = std::fflush(stream_) == 0;
  if (ok && !FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream_))))) ok = false;
  if (std::fclose(stream_) != 0) ok = false;
  stream_ = nullptr;
  if (ok && !MoveFileExW(widePath(temporary_).c_str(), widePath(target_).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    ok = false;
  if (!ok) {
    failure_ = writeFailureOf(errno);
    abandon();
    return false;
  }
  temporary_.clear();
  return true;
}

void ReplacingFile::abandon() {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
  if (!temporary_.empty()) DeleteFileW(widePath(temporary_).c_str());
  temporary_.clear();
}

}  // namespace velmora
