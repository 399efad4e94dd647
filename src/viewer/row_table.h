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

#include "viewer/line_index.h"
#include "viewer/result_file.h"

namespace velmora {

// A line is never taken longer than this (a file of one huge line must not
// fill the memory); the viewer shows less of it still.
inline constexpr std::size_t kMaxLineBytes = 1 << 20;

// Finds where each line of the file starts, a piece at a time, so that a
// background thread can index while the first rows are shown.
class LineIndexer {
 public:
  // From `from`, which must be a line start (0: the whole file).
  explicit LineIndexer(const ResultFile& file, std::uint64_t from = 0) : file_(file), position_(from) {}
  // Indexes about `bytes` more of the file, adding line starts to out (the
  // first call adds the start itself). False once the whole file is indexed.
  bool step(LineIndex& out, std::size_t bytes);
  std::uint64_t position() const { return position_; }

 private:
  const ResultFile& file_;
  std::uint64_t position_;
  bool started_ = false;
  std::unique_ptr<char[]> buffer_;  // reused: no zeroing of each piece
  std::size_t capacity_ = 0;
};

// Reads lines through one buffer: lines in ascending order cost one read per
// few megabytes (the pieces grow as the reading goes on); a line out of
// order costs a read of some tens of kilobytes from its checkpoint.
class LineReader {
 public:
  LineReader(const ResultFile& file, const LineIndex& index) : file_(file), index_(index) {}
  // Line k (counted from the file's first line) without its line end, at
  // most kMaxLineBytes of it.
  std::string_view line(std::uint64_t k);
  // Where line k starts (k == size(): the end of the file).
  std::uint64_t startOf(std::uint64_t k);
  // Whether a read found fewer bytes than the file had when opened (it was
  // cut meanwhile): the lines read since may be short or empty.
  bool missedBytes() const { return missed_; }

 private:
  // At least min(want, what the file has there) bytes from offset.
  std::string_view bytesAt(std::uint64_t offset, std::size_t want);

  const ResultFile& file_;
  const LineIndex& index_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0, length_ = 0;  // of the buffer, and of the piece in it
  std::size_t pieceBytes_ = 0;             // of the last piece read
  std::uint64_t blockStart_ = 0;
  std::uint64_t nextLine_ = ~std::uint64_t{0}, nextStart_ = 0;  // where the last line read ended
  bool missed_ = false;
};

// Field `column` of a line (empty when the line has fewer).
std::string_view fieldAt(std::string_view line, const ResultLayout& layout, std::size_t column);

void splitFields(std::string_view line, const ResultLayout& layout, std::vector<std::string_view>& fields);

// The number a numeric field holds: leading blanks, "(", "PID 0x" or "0x"
// skipped, then digits in the column's base ("00012回目" is 12).
std::optional<std::int64_t> fieldNumber(std::string_view field, ResultColumn::Kind kind);

// A field as the viewer shows it: a decimal PID in eight hexadecimal digits.
std::string shownText(std::string_view field, const ResultColumn& column);

struct RowFilter {
  std::size_t column = 0;
  std::optional<std::int64_t> min, max;  // numeric columns
  std::string contains;                  // any column: these bytes (code page 932) somewhere in the field
};

// The rows (numbered from 0 after the header lines) from `fromRow` on that
// pass every filter, in file order.
std::vector<std::uint32_t> filterRows(const ResultFile& file, const LineIndex& index,
                                      const std::vector<RowFilter>& filters, std::uint64_t fromRow = 0);

// Sorts the view by a column, numbers by value and texts by all their bytes
// (unsigned: ASCII before Japanese), stable: rows that compare equal keep
// the order they had.
void sortRows(const ResultFile& file, const LineIndex& index, std::vector<std::uint32_t>& view, std::size_t column,
              bool ascending);

// The header lines and the rows of the view, in its order, into a new file
// in the source's own bytes and line ends. False when it could not
// be written, or when the file was cut meanwhile so that rows could not be
// read: then nothing is written.
bool exportRows(const ResultFile& file, const LineIndex& index, const std::vector<std::uint32_t>& view,
                const std::string& path);

}  // namespace velmora
