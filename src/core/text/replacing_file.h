// Output files that replace the old results only once the new ones are whole.
//
// A file is written under a temporary name beside its target and renamed over
// it when every byte is written and flushed to the disk. A failed or killed
// write therefore leaves the old file exactly as it was (and, when killed, a
// stray "<name>.velmora-unfinished-XXXXXX" beside it). A name that is a
// symbolic link writes to the link's target, so a user's link keeps working;
// a name that exists and is not a regular file (a FIFO, a device, a folder) is
// a file that cannot be created, found without opening it, so nothing hangs.
#pragma once

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

namespace velmora {

// The part of a temporary file's name after the target's name.
inline constexpr const char* kUnfinishedMarker = ".velmora-unfinished-";

// The path an output name really writes to: symbolic links followed to their
// end, even to a target that does not exist yet. Nothing when the links loop.
std::optional<std::string> outputTarget(const std::string& name);

// Why an output could not be written, so that the window names the cause.
enum class OutputFailure {
  None,
  Unavailable,     // the name is held by something that is not a writable file, or the file is in use
  FolderReadOnly,  // the folder takes no new file
  DiskFull,        // the disk, the user's quota or the file size limit ran out
  WriteFailed,     // any other error of the disk
};

// What the C library's error number of a failed write says.
inline OutputFailure writeFailureOf(int error) {
  switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return OutputFailure::DiskFull;
    case EROFS: return OutputFailure::FolderReadOnly;
    default: return OutputFailure::WriteFailed;
  }
}

// Whether an output of this name could be written and put in place now,
// found without changing anything on the disk for good, and if not, why.
OutputFailure replaceCheck(const std::string& name);
inline bool canReplaceFile(const std::string& name) { return replaceCheck(name) == OutputFailure::None; }

class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile() { abandon(); }
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Creates the temporary file beside the target of the name; false when the
  // target cannot be replaced or the temporary file cannot be made.
  bool open(const std::string& name);
  std::FILE* stream() const { return stream_; }
  bool isOpen() const { return stream_ != nullptr; }

  // Flushes to the disk and renames over the target; on any failure the
  // temporary file is removed, the target is untouched and the result false.
  bool commit();
  // Removes the temporary file; the target is untouched.
  void abandon();
  // Why open or commit failed.
  OutputFailure failure() const { return failure_; }

 private:
  std::FILE* stream_ = nullptr;
  OutputFailure failure_ = OutputFailure::None;
  std::string target_, temporary_;
};

}  // namespace velmora
