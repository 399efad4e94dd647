// A result file opened for the viewer: out.csv, Restricted.csv, the STEP-2
// list files, seed.txt, any CSV with a header line (velmora-cli's output in
// UTF-8, a tool window's CSVで保存… in code page 932), or any text file as
// plain lines. The file is read
// with pread, a piece at a time, never mapped: a mapped file that another
// program cuts short would fault on the pages past its new end, where a
// read simply returns fewer bytes. Nothing of the file is copied whole.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

enum class ResultFormat { SearchCsv, SpreadList, SeedTrace, TableCsv, PlainLines };

struct ResultColumn {
  std::string name;  // UTF-8
  enum Kind { Text, Decimal, Hex } kind = Text;
  bool shownInHex = false;  // a decimal PID shown as the rest of Velmora shows PIDs
};

struct ResultLayout {
  ResultFormat format = ResultFormat::PlainLines;
  std::vector<ResultColumn> columns;
  std::size_t headerLines = 0;  // lines before the first row
  std::string headerText;       // those lines, UTF-8, shown above the table
  std::string note;             // what the viewer should tell about the file
  char lineEnd = '\n';          // CR for a file whose lines end in CR alone
  bool utf8 = false;            // the rows' bytes are UTF-8 (else code page 932)
};

// The layout of a file whose first bytes are these: one of Velmora's own
// formats, a CSV with a header line, or plain lines.
ResultLayout layoutOf(std::string_view head);

class ResultFile {
 public:
  // The file, or a message saying why it cannot be shown (an empty file, a
  // folder, a FIFO or device, a binary file, one that cannot be read). A
  // file whose size the system gives as 0 but that has contents (those of
  // /proc) is read whole, up to kMaxUnsizedBytes, and shown as it was then.
  static std::variant<std::unique_ptr<ResultFile>, std::string> open(const std::string& path);
  ~ResultFile();
  ResultFile(const ResultFile&) = delete;
  ResultFile& operator=(const ResultFile&) = delete;

  static constexpr std::size_t kMaxUnsizedBytes = 16 << 20;

  const std::string& path() const { return path_; }
  const ResultLayout& layout() const { return layout_; }
  // The size when opened: rows are indexed up to here.
  std::uint64_t size() const { return size_; }
  // Bytes [offset, offset + length), fewer when the file is shorter now.
  std::string read(std::uint64_t offset, std::size_t length) const;
  // The same into a buffer of the caller's; returns how many were read.
  std::size_t readInto(std::uint64_t offset, char* out, std::size_t length) const;
  // Whether the name now stands for other contents than those opened (a new
  // search replaced the file, or it was deleted, cut or written to).
  bool changedOnDisk() const;
  // How: nothing, rows appended after the last line opened (the bytes before
  // the old end as they were), or anything else, or the name gone.
  enum class DiskChange { None, Grew, Replaced, Vanished };
  DiskChange diskChange() const;
  // Takes the file as it is now after it grew; the new size.
  std::uint64_t takeGrowth();

 private:
  ResultFile() = default;
  std::string path_;
  int fd_ = -1;
  std::uint64_t size_ = 0;
  std::uint64_t device_ = 0, inode_ = 0;
  std::int64_t modified_ = 0;
  std::string snapshot_;  // the contents of a file without a size
  std::string tail_;      // the last bytes as opened: appending leaves them, a rewrite rarely does
  bool unsized_ = false;
  ResultLayout layout_;
};

}  // namespace velmora
