// The rows of a result file as the viewer sees them: an index of where each
// line starts (offsets, not copies), the fields of a line, and the filters,
// sorts and exports over all rows, reading the file in large sequential
// pieces. Texts stay in code page 932: a filter's text is encoded once and
// looked for in the bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/result_file.h"

namespace velmora {

// A line is never taken longer than this (a file of one huge line must not
// fill the memory); the viewer shows less of it still.
inline constexpr std::size_t kMaxLineBytes = 1 << 20;

// Where each line of the file starts, found a piece at a time so that a
// background thread can index while the first rows are shown.
class LineIndexer {
 public:
  // From `from`, which must be a line start (0: the whole file).
  explicit LineIndexer(const ResultFile& file, std::uint64_t from = 0) : file_(file), position_(from) {}
  // Indexes about `bytes` more of the file, appending line starts to out
  // (the first call appends the start itself). False once the whole file is
  // indexed.
  bool step(std::vector<std::uint64_t>& out, std::size_t bytes);
  std::uint64_t position() const { return position_; }

 private:
  const ResultFile& file_;
  std::uint64_t position_;
  bool started_ = false;
  std::unique_ptr<char[]> buffer_;  // reused: no zeroing of each piece
  std::size_t capacity_ = 0;
};

// Reads lines through one buffer: lines in ascending order cost one read per
// few megabytes; a line out of order costs a read of its own.
class LineReader {
 public:
  explicit LineReader(const ResultFile& file) : file_(file) {}
  // Line k (counted from the file's first line) without its line end.
  std::string_view line(const std::vector<std::uint64_t>& starts, std::size_t k);

 private:
  const ResultFile& file_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0, length_ = 0;  // of the buffer, and of the piece in it
  std::uint64_t blockStart_ = 0;
};

// Field `column` of a line (empty when the line has fewer).
std::string_view fieldAt(std::string_view line, const ResultLayout& layout, std::size_t column);

void splitFields(std::string_view line, const ResultLayout& layout, std::vector<std::string_view>& fields);

// The number a numeric field holds: leading blanks, "(", "PID 0x" or "0x"
// skipped, then digits in the column's base ("00012回目" is 12).
std::optional<std::int64_t> fieldNumber(std::string_view field, ResultColumn::Kind kind);

struct RowFilter {
  std::size_t column = 0;
  std::optional<std::int64_t> min, max;  // numeric columns
  std::string contains;                  // any column: these bytes (code page 932) somewhere in the field
};

// The rows (numbered from 0 after the header lines) that pass every filter,
// in file order.
std::vector<std::uint32_t> filterRows(const ResultFile& file, const std::vector<std::uint64_t>& starts,
                                      const std::vector<RowFilter>& filters);

// Sorts the view by a column, numbers by value, stable: rows that compare
// equal keep the order they had.
void sortRows(const ResultFile& file, const std::vector<std::uint64_t>& starts, std::vector<std::uint32_t>& view,
              std::size_t column, bool ascending);

// The header lines and the rows of the view, in its order, into a new file
// in the source's own bytes (code page 932, CR LF). False when it could not
// be written.
bool exportRows(const ResultFile& file, const std::vector<std::uint64_t>& starts,
                const std::vector<std::uint32_t>& view, const std::string& path);

}  // namespace velmora
