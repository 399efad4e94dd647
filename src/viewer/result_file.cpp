/*
 * Opens a result file, works out its columns from the first 64 KiB, and serves reads at any
 * offset. open records the file's identity, size, time and last bytes; a file that reports size 0
 * is copied into memory instead, and reads then come from the copy. diskChange compares the path
 * with that record, and takeGrowth renews the record after rows were appended. The descriptor
 * stays open until the destructor, so reads keep reaching the file first opened even if the path
 * is given to another.
 */
#include "viewer/result_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "mainform/pid_search.h"
#include "mainform/spread_list.h"
#include "core/text/cp932.h"
#include "core/text/csv.h"

namespace velmora {
namespace {

using Kind = ResultColumn::Kind;

// How much of the old end is kept to tell appended rows from a rewritten file.
constexpr std::size_t kTailBytes = 4096;

std::int64_t modifiedNanoseconds(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// CR alone ends the lines of a file that has CRs and no LF at all.
char lineEndOf(std::string_view head) {
  return head.find('\n') == std::string_view::npos && head.find('\r') != std::string_view::npos ? '\r' : '\n';
}

// If head holds no line end, all of it is the line. The CR of a CR LF pair is dropped.
std::string_view firstLine(std::string_view head) {
  const auto end = head.find(lineEndOf(head));
  std::string_view line = head.substr(0, end);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// "0000000回目,0A3561A1,PID 0x…" in code page 932: the trace has no header.
bool looksLikeTrace(std::string_view line) {
  static const std::string suffix = toCp932("回目,");
  return line.size() > 7 + suffix.size() && line.substr(7, suffix.size()) == suffix &&
         line.substr(7 + suffix.size() + 8, 7) == ",PID 0x";
}

bool isUtf8(std::string_view bytes) {
  for (std::size_t k = 0; k < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[k]);
    // The lead byte's high bits give the length: 0xE5 >> 4 is 14, so three bytes. A continuation
    // byte such as 0x81 cannot lead and gives 0. Plain ASCII passes as UTF-8.
    const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0) return false;
    if (k + length > bytes.size()) return true;  // a character cut by the end of the piece read
    for (std::size_t j = 1; j < length; ++j)
      if ((static_cast<unsigned char>(bytes[k + j]) & 0xC0) != 0x80) return false;
    k += length;
  }
  return true;
}

// The columns that hold 32-bit values in hexadecimal, in both front ends.
bool hexTitle(std::string_view name) {
  // Names are compared exactly and in UTF-8, so a title in code page 932 must be converted first.
  for (const char* hex : {"pid", "seed", "initial_seed", "current_seed", "state", "性格値", "シード", "初期シード",
                          "現在のシード", "乱数", "PID"})
    if (name == hex) return true;
  return false;
}

// An optional minus sign and at least one digit; a lone "-", a plus sign or a decimal point makes
// it text.
bool decimalText(std::string_view f) {
  if (!f.empty() && f.front() == '-') f.remove_prefix(1);
  return !f.empty() && std::all_of(f.begin(), f.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A header line of names (none a number, at least two) over rows with as
// many fields: its columns, numbers where the rows read show numbers.
std::optional<std::vector<ResultColumn>> tableColumns(std::string_view head, char lineEnd, bool utf8) {
  std::vector<std::string_view> lines;
  // Reads the header and at most 63 rows, enough to judge the columns by.
  for (std::size_t at = 0; at < head.size() && lines.size() < 64;) {
    const std::size_t end = head.find(lineEnd, at);
    if (end == std::string_view::npos) break;  // the last line read may be cut
    std::string_view line = head.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    at = end + 1;
  }
  // No complete line was found, so the header alone is judged.
  if (lines.empty()) lines.push_back(firstLine(head));
  std::vector<std::string_view> names, fields;
  splitCsvLine(lines[0], names);
  if (names.size() < 2) return std::nullopt;
  // A number among the names means the first line is already data.
  for (std::string_view n : names)
    if (n.empty() || decimalText(n)) return std::nullopt;
  std::vector<ResultColumn> columns;
  for (std::string_view n : names) {
    const std::string name = utf8 ? std::string(n) : fromCp932(n);
    // Decimal is only an assumption here, which the rows below can turn into Text. Hex rests on
    // the title alone and is not tested against the rows.
    columns.push_back({name, hexTitle(name) ? Kind::Hex : Kind::Decimal});
  }
  std::vector<bool> seen(names.size(), false);
  for (std::size_t k = 1; k < lines.size(); ++k) {
    splitCsvLine(lines[k], fields);
    // One row with a different number of fields rejects the whole table, and layoutOf falls back
    // to plain lines.
    if (fields.size() != names.size()) return std::nullopt;
    for (std::size_t c = 0; c < fields.size(); ++c) {
      if (fields[c].empty()) continue;
      seen[c] = true;
      if (columns[c].kind == Kind::Decimal && !decimalText(fields[c])) columns[c].kind = Kind::Text;
    }
  }
  // A column that was empty in the rows read gave no sign of numbers. With no rows at all, every
  // column but the hexadecimal ones becomes Text.
  for (std::size_t c = 0; c < columns.size(); ++c)
    if (!seen[c] && columns[c].kind == Kind::Decimal) columns[c].kind = Kind::Text;
  return columns;
}

}  // namespace

ResultLayout layoutOf(std::string_view head) {
  const std::string_view line = firstLine(head);
  ResultLayout l;
  // The exact headers are tried before the general table, which would guess the column kinds from
  // the rows instead of using the fixed ones.
  if (line == toCp932(kPidSearchHeader)) {
    l.format = ResultFormat::SearchCsv;
    l.headerLines = 1;
    const Kind kinds[14] = {Kind::Decimal, Kind::Text,    Kind::Decimal, Kind::Text,    Kind::Decimal,
                            Kind::Decimal, Kind::Decimal, Kind::Decimal, Kind::Decimal, Kind::Decimal,
                            Kind::Text,    Kind::Decimal, Kind::Text,    Kind::Text};
    std::string header = kPidSearchHeader;
    // The kinds are matched to the header by position, so both must keep the same 14 columns in
    // the same order. At the last column comma is npos, and substr takes the rest of the header.
    for (std::size_t k = 0, at = 0; k < 14; ++k) {
      const auto comma = header.find(',', at);
      l.columns.push_back({header.substr(at, comma - at), kinds[k]});
      at = comma + 1;
    }
    l.columns[0].shownInHex = true;  // 性格値, written in decimal
  } else if (line == toCp932(kListHeader)) {
    l.format = ResultFormat::SpreadList;
    l.headerLines = 1;
    l.headerText = kListHeader;
    const std::string header = kListHeader;
    for (std::size_t at = 0;;) {
      const auto comma = header.find(',', at);
      l.columns.push_back({header.substr(at, comma == std::string::npos ? std::string::npos : comma - at),
                           Kind::Decimal});
      if (comma == std::string::npos) break;
      at = comma + 1;
    }
    l.columns[7].kind = Kind::Text;  // 性格
    l.columns[8].kind = Kind::Text;  // めざぱタイプ
  } else if (looksLikeTrace(line)) {
    l.format = ResultFormat::SeedTrace;
    // The titles come from here because the first line of a trace is already data.
    l.headerText = "回数,乱数,PID,HP,攻撃,防御,特攻,特防,素早さ,(個体値)";
    l.columns = {{"回数", Kind::Decimal}, {"乱数", Kind::Hex},   {"PID", Kind::Hex},     {"HP", Kind::Decimal},
                 {"攻撃", Kind::Decimal}, {"防御", Kind::Decimal}, {"特攻", Kind::Decimal}, {"特防", Kind::Decimal},
                 {"素早さ", Kind::Decimal}, {"個体値", Kind::Hex}};
  } else if (auto columns = tableColumns(head, lineEndOf(head), isUtf8(head))) {
    l.format = ResultFormat::TableCsv;
    l.headerLines = 1;
    l.utf8 = isUtf8(head);
    l.columns = std::move(*columns);
  } else {
    l.format = ResultFormat::PlainLines;
    l.columns = {{"行", Kind::Text}};
    l.note = "Velmoraの結果ファイルの形式ではないため、行をそのまま表示しています";
  }
  l.lineEnd = lineEndOf(head);
  return l;
}

std::variant<std::unique_ptr<ResultFile>, std::string> ResultFile::open(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::string("ファイルを開けません: ") + std::strerror(errno);
  if (S_ISDIR(st.st_mode)) return std::string("フォルダは開けません");
  // Checked before opening, so that a FIFO or device is normally refused without being touched.
  if (!S_ISREG(st.st_mode)) return std::string("通常のファイルではありません（FIFOや装置など）");
  // Non-blocking, so that a FIFO put in its place meanwhile cannot hang us.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::string("ファイルを開けません: ") + std::strerror(errno);
  std::unique_ptr<ResultFile> f(new ResultFile);
  // From here on the destructor closes the descriptor on every early return.
  f->fd_ = fd;
  f->path_ = path;
  // The path may have changed since stat, so the type is checked again on the descriptor; the
  // size, identity and time below then belong to the file actually opened.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::string("通常のファイルではありません（FIFOや装置など）");
  f->size_ = static_cast<std::uint64_t>(st.st_size);
  f->device_ = st.st_dev;
  f->inode_ = st.st_ino;
  f->modified_ = modifiedNanoseconds(st);
  if (f->size_ == 0) {
    // Files of /proc and the like say 0 and still have contents: read them now.
    std::string bytes(kMaxUnsizedBytes + 1, '\0');
    // The buffer is one byte larger than the limit, so a file of exactly the limit is accepted and
    // a longer one is noticed without reading it all.
    std::size_t have = 0;
    while (have < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) break;
      if (n < 0) return std::string("ファイルを読めません: ") + std::strerror(errno);
      if (n == 0) break;
      have += static_cast<std::size_t>(n);
    }
    if (have == 0) return std::string("空のファイルです");
    if (have > kMaxUnsizedBytes)
      return std::string("大きさの分からないファイル（/proc など）は16 MBまでしか表示できません");
    bytes.resize(have);
    f->snapshot_ = std::move(bytes);
    // Must be set before the read of the head below, which then comes from the copy.
    f->unsized_ = true;
    f->size_ = have;
  }
  // A file of 10000 bytes keeps bytes 5904 to 9999; one shorter than kTailBytes is kept whole.
  if (!f->unsized_) f->tail_ = f->read(f->size_ - std::min<std::uint64_t>(f->size_, kTailBytes), kTailBytes);
  const std::string head = f->read(0, 64 * 1024);
  // Only the first 64 KiB are searched. UTF-16 text with ASCII characters also contains zero bytes
  // and is refused.
  if (head.find('\0') != std::string::npos)
    return std::string("テキストではないファイルのようです（バイナリファイル）");
  f->layout_ = layoutOf(head);
  return f;
}

ResultFile::~ResultFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::string ResultFile::read(std::uint64_t offset, std::size_t length) const {
  std::string bytes(length, '\0');
  // The result is shorter than asked at the end of the file or after a read error.
  bytes.resize(readInto(offset, bytes.data(), length));
  return bytes;
}

std::size_t ResultFile::readInto(std::uint64_t offset, char* out, std::size_t length) const {
  if (unsized_) {
    if (offset >= snapshot_.size()) return 0;
    const std::size_t n = std::min<std::size_t>(length, snapshot_.size() - static_cast<std::size_t>(offset));
    std::memcpy(out, snapshot_.data() + offset, n);
    return n;
  }
  std::size_t have = 0;
  while (have < length) {
    // pread may return fewer bytes than asked, hence the loop, and it leaves the descriptor's
    // position alone. An error ends the loop like the end of the file does: the caller gets the
    // bytes read so far.
    const ssize_t n = ::pread(fd_, out + have, length - have, static_cast<off_t>(offset + have));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    have += static_cast<std::size_t>(n);
  }
  return have;
}

bool ResultFile::changedOnDisk() const {
  if (unsized_) return false;  // a snapshot: such files change as they are read
  struct stat st {};
  // Asks the path, not the descriptor, so that a file deleted or replaced under the same name is
  // noticed.
  if (::stat(path_.c_str(), &st) != 0) return true;
  return st.st_dev != device_ || st.st_ino != inode_ || static_cast<std::uint64_t>(st.st_size) != size_ ||
         modifiedNanoseconds(st) != modified_;
}

ResultFile::DiskChange ResultFile::diskChange() const {
  if (unsized_) return DiskChange::None;
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0) return DiskChange::Vanished;
  const auto size = static_cast<std::uint64_t>(st.st_size);
  if (st.st_dev != device_ || st.st_ino != inode_ || size < size_) return DiskChange::Replaced;
  // With the same size and another time, any byte may have changed, so nothing read earlier can be
  // kept.
  if (size == size_) return modifiedNanoseconds(st) == modified_ ? DiskChange::None : DiskChange::Replaced;
  // Longer: rows appended keep the old bytes and follow a whole last line.
  const bool wholeLines = tail_.empty() || tail_.back() == layout_.lineEnd;
  // If 10000 bytes have grown to 12000, bytes 5904 to 9999 are read again and must equal tail_. A
  // file that ended in the middle of a line counts as replaced, since new bytes may have continued
  // that line.
  const std::uint64_t from = size_ - tail_.size();
  return wholeLines && read(from, tail_.size()) == tail_ ? DiskChange::Grew : DiskChange::Replaced;
}

// Call it after diskChange has returned Grew: it does not compare the old bytes itself. The size
// may already be larger than the one diskChange saw. If fstat fails, the old record stays; the
// layout is kept in either case.
std::uint64_t ResultFile::takeGrowth() {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return size_;
  size_ = static_cast<std::uint64_t>(st.st_size);
  modified_ = modifiedNanoseconds(st);
  tail_ = read(size_ - std::min<std::uint64_t>(size_, kTailBytes), kTailBytes);
  return size_;
}

}  // namespace velmora
