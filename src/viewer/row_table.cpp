#include "viewer/row_table.h"

#include "core/text/csv.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <cstring>

#include "core/text/cp932_file.h"

namespace velmora {
namespace {

constexpr std::size_t kBlockBytes = 4 << 20;    // read at a time going forward
constexpr std::size_t kNearBytes = 64 * 1024;   // read for a line out of order

// A line without its line end: the CR of a CR LF.
std::string_view stripLineEnd(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Keys of a text sort: kTextKeyBytes bytes of the field from some offset,
// big-endian in one integer so that comparing integers compares unsigned
// bytes, and how many bytes the field has from there (kTextKeyBytes + 1:
// more than the key holds). Rows equal on both and with more bytes are
// ordered by the next bytes, read in a further pass over just those rows.
constexpr std::size_t kTextKeyBytes = 8;

struct TextKey {
  std::uint64_t bytes;
  std::uint32_t remaining;
  std::uint32_t place;  // in the view before the sort: the last key, for stability
};

TextKey textKey(std::string_view field, std::size_t offset, std::uint32_t place) {
  const std::string_view rest = offset < field.size() ? field.substr(offset) : std::string_view();
  std::uint64_t bytes = 0;
  for (std::size_t i = 0; i < kTextKeyBytes; ++i)
    bytes = bytes << 8 | (i < rest.size() ? static_cast<unsigned char>(rest[i]) : 0u);
  return {bytes, static_cast<std::uint32_t>(std::min(rest.size(), kTextKeyBytes + 1)), place};
}

}  // namespace

bool LineIndexer::step(LineIndex& out, std::size_t bytes) {
  if (!started_) {
    started_ = true;
    out.add(position_);
  }
  if (position_ >= file_.size()) return false;
  const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(bytes, file_.size() - position_));
  if (capacity_ < want) {
    buffer_ = std::make_unique_for_overwrite<char[]>(want);
    capacity_ = want;
  }
  const std::size_t got = file_.readInto(position_, buffer_.get(), want);
  if (got == 0) {  // the file became shorter: what is indexed stays
    position_ = file_.size();
    return false;
  }
  const char end = file_.layout().lineEnd;
  const char* p = buffer_.get();
  const char* last = p + got;
  while ((p = static_cast<const char*>(std::memchr(p, end, static_cast<std::size_t>(last - p)))) != nullptr) {
    const std::uint64_t next = position_ + static_cast<std::uint64_t>(p - buffer_.get()) + 1;
    if (next < file_.size()) out.add(next);
    ++p;
  }
  position_ += got;
  return position_ < file_.size();
}

std::string_view LineReader::bytesAt(std::uint64_t offset, std::size_t want) {
  const std::uint64_t blockEnd = blockStart_ + length_;
  if (offset >= blockStart_ && offset <= blockEnd && (offset + want <= blockEnd || blockEnd >= file_.size()))
    return {buffer_.get() + (offset - blockStart_), static_cast<std::size_t>(std::min<std::uint64_t>(want, blockEnd - offset))};
  // Reading on from the last piece doubles the next piece, up to
  // kBlockBytes: a pass over the file reads large pieces, a screen of rows
  // small ones.
  const bool onward = length_ > 0 && offset >= blockStart_ && offset <= blockEnd;
  pieceBytes_ = onward ? std::min(pieceBytes_ * 2, kBlockBytes) : kNearBytes;
  const std::size_t size = std::max(want, pieceBytes_);
  if (capacity_ < size) {
    buffer_ = std::make_unique_for_overwrite<char[]>(size);
    capacity_ = size;
  }
  length_ = file_.readInto(offset, buffer_.get(), size);
  blockStart_ = offset;
  const std::uint64_t promised = offset < file_.size() ? std::min<std::uint64_t>(size, file_.size() - offset) : 0;
  if (length_ < promised) missed_ = true;
  return {buffer_.get(), std::min(want, length_)};
}

std::uint64_t LineReader::startOf(std::uint64_t k) {
  if (k == nextLine_) return nextStart_;
  if (k >= index_.size()) return file_.size();
  const LineIndex::Checkpoint c = index_.checkpointOf(k);
  if (c.line == k) return c.offset;
  // Every line up to the next checkpoint starts within kBytesPerCheckpoint of this one.
  const std::string_view piece = bytesAt(c.offset, LineIndex::kBytesPerCheckpoint);
  const char end = file_.layout().lineEnd;
  std::size_t at = 0;
  for (std::uint64_t line = c.line; line < k; ++line) {
    const void* found = std::memchr(piece.data() + at, end, piece.size() - at);
    if (!found) return c.offset + piece.size();  // the file was cut meanwhile
    at = static_cast<std::size_t>(static_cast<const char*>(found) - piece.data()) + 1;
  }
  return c.offset + at;
}

std::string_view LineReader::line(std::uint64_t k) {
  const std::uint64_t start = startOf(k);
  const char end = file_.layout().lineEnd;
  std::string_view piece = bytesAt(start, kNearBytes);
  const void* found = std::memchr(piece.data(), end, piece.size());
  if (!found && piece.size() == kNearBytes) {  // a long line: look as far as a line is ever taken
    piece = bytesAt(start, kMaxLineBytes + 1);
    found = std::memchr(piece.data(), end, piece.size());
  }
  std::string_view content;
  nextLine_ = k + 1;
  if (found) {
    content = piece.substr(0, static_cast<std::size_t>(static_cast<const char*>(found) - piece.data()));
    nextStart_ = start + content.size() + 1;
  } else if (piece.size() <= kMaxLineBytes) {  // the last line, without a line end
    content = piece;
    nextStart_ = start + piece.size();
  } else {  // cut: the next line is a checkpoint, being more than a checkpoint's bytes on
    content = piece.substr(0, kMaxLineBytes);
    nextStart_ = k + 1 < index_.size() ? index_.checkpointOf(k + 1).offset : file_.size();
  }
  return stripLineEnd(content);
}

std::string_view fieldAt(std::string_view line, const ResultLayout& layout, std::size_t column) {
  if (layout.format == ResultFormat::PlainLines) return column == 0 ? line : std::string_view();
  if (layout.format == ResultFormat::TableCsv) {
    thread_local std::vector<std::string_view> fields;
    splitCsvLine(line, fields);
    return column < fields.size() ? fields[column] : std::string_view();
  }
  std::size_t at = 0;
  for (std::size_t k = 0; k < column; ++k) {
    const auto comma = line.find(',', at);
    if (comma == std::string_view::npos) return {};
    at = comma + 1;
  }
  return line.substr(at, line.find(',', at) - at);
}

void splitFields(std::string_view line, const ResultLayout& layout, std::vector<std::string_view>& fields) {
  fields.clear();
  if (layout.format == ResultFormat::PlainLines) {
    fields.push_back(line);
    return;
  }
  if (layout.format == ResultFormat::TableCsv) return splitCsvLine(line, fields);
  for (std::size_t at = 0;;) {
    const auto comma = line.find(',', at);
    fields.push_back(line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
    if (comma == std::string_view::npos) break;
    at = comma + 1;
  }
}

std::optional<std::int64_t> fieldNumber(std::string_view f, ResultColumn::Kind kind) {
  while (!f.empty() && (f.front() == ' ' || f.front() == '(')) f.remove_prefix(1);
  if (f.starts_with("PID ")) f.remove_prefix(4);
  const bool hex = kind == ResultColumn::Hex || f.starts_with("0x");
  if (f.starts_with("0x")) f.remove_prefix(2);
  std::int64_t value = 0;
  std::size_t digits = 0;
  for (const char c : f) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (d < 0 || digits >= 16) break;
    value = value * (hex ? 16 : 10) + d;
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  return value;
}

std::string shownText(std::string_view field, const ResultColumn& column) {
  if (!column.shownInHex) return std::string(field);
  const auto n = fieldNumber(field, ResultColumn::Decimal);
  if (!n || *n < 0 || *n > 0xFFFFFFFF) return std::string(field);
  char hex[9];
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (int i = 7; i >= 0; --i) hex[7 - i] = kDigits[(static_cast<std::uint64_t>(*n) >> (4 * i)) & 0xF];
  hex[8] = 0;
  return hex;
}

std::vector<std::uint32_t> filterRows(const ResultFile& file, const LineIndex& index,
                                      const std::vector<RowFilter>& filters, std::uint64_t fromRow) {
  const ResultLayout& layout = file.layout();
  const std::size_t first = layout.headerLines;
  // A column shown in hexadecimal is matched as shown, its letters in either case.
  std::vector<RowFilter> asShown = filters;
  for (RowFilter& f : asShown)
    if (f.column < layout.columns.size() && layout.columns[f.column].shownInHex)
      for (char& c : f.contains) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::vector<std::uint32_t> view;
  LineReader reader(file, index);
  std::vector<std::string_view> fields;
  for (std::uint64_t k = first + fromRow; k < index.size(); ++k) {
    const std::string_view line = reader.line(k);
    splitFields(line, layout, fields);
    bool pass = true;
    for (const RowFilter& f : asShown) {
      if (f.column >= fields.size()) {
        pass = false;
        break;
      }
      const std::string_view field = fields[f.column];
      if (!f.contains.empty()) {
        const bool hex = f.column < layout.columns.size() && layout.columns[f.column].shownInHex;
        if ((hex ? std::string_view(shownText(field, layout.columns[f.column])) : field).find(f.contains) ==
            std::string_view::npos)
          pass = false;
      }
      if (pass && (f.min || f.max)) {
        const auto n = fieldNumber(field, layout.columns[std::min(f.column, layout.columns.size() - 1)].kind);
        pass = n && (!f.min || *n >= *f.min) && (!f.max || *n <= *f.max);
      }
      if (!pass) break;
    }
    if (pass) view.push_back(static_cast<std::uint32_t>(k - first));
  }
  return view;
}

void sortRows(const ResultFile& file, const LineIndex& index, std::vector<std::uint32_t>& view, std::size_t column,
              bool ascending) {
  const ResultLayout& layout = file.layout();
  const std::size_t first = layout.headerLines;
  const ResultColumn::Kind kind = layout.columns[std::min(column, layout.columns.size() - 1)].kind;
  LineReader reader(file, index);
  const auto fieldOf = [&](std::uint32_t row) { return fieldAt(reader.line(first + row), layout, column); };
  // Keys are read in file order (one pass over the file), then sorted with
  // the row's place in the view before as the last key: a stable sort.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> byRow(view.size());  // (row, place)
  for (std::uint32_t place = 0; place < view.size(); ++place) byRow[place] = {view[place], place};
  std::sort(byRow.begin(), byRow.end());
  std::vector<std::uint32_t> sorted(view.size());
  if (kind != ResultColumn::Text) {
    struct NumberKey {
      std::int64_t value;
      std::uint32_t place;
    };
    std::vector<NumberKey> keys(view.size());
    for (const auto& [row, place] : byRow) keys[place] = {fieldNumber(fieldOf(row), kind).value_or(-1), place};
    std::vector<std::pair<std::uint32_t, std::uint32_t>>().swap(byRow);
    std::sort(keys.begin(), keys.end(), [ascending](const NumberKey& a, const NumberKey& b) {
      if (a.value != b.value) return ascending ? a.value < b.value : b.value < a.value;
      return a.place < b.place;
    });
    for (std::size_t i = 0; i < keys.size(); ++i) sorted[i] = view[keys[i].place];
    view = std::move(sorted);
    return;
  }
  const auto less = [ascending](const TextKey& a, const TextKey& b) {
    if (a.bytes != b.bytes || a.remaining != b.remaining) {
      const bool below = a.bytes != b.bytes ? a.bytes < b.bytes : a.remaining < b.remaining;
      return ascending ? below : !below;
    }
    return a.place < b.place;
  };
  std::vector<TextKey> keys(view.size());
  for (const auto& [row, place] : byRow) keys[place] = textKey(fieldOf(row), 0, place);
  std::vector<std::pair<std::uint32_t, std::uint32_t>>().swap(byRow);
  std::sort(keys.begin(), keys.end(), less);
  // Runs of rows whose fields agree on every byte so far and go on: ordered
  // by their next bytes, reading just those rows again, until none is left.
  struct Run {
    std::size_t from, to;
    std::size_t offset;
  };
  std::vector<Run> runs;
  const auto findRuns = [&](std::size_t from, std::size_t to, std::size_t offset) {
    for (std::size_t i = from; i < to;) {
      std::size_t j = i + 1;
      while (j < to && keys[j].bytes == keys[i].bytes && keys[j].remaining == keys[i].remaining) ++j;
      if (j - i > 1 && keys[i].remaining > kTextKeyBytes) runs.push_back({i, j, offset + kTextKeyBytes});
      i = j;
    }
  };
  findRuns(0, keys.size(), 0);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> rowsOfRun;  // (file row, position in keys)
  while (!runs.empty()) {
    const Run run = runs.back();
    runs.pop_back();
    rowsOfRun.clear();
    for (std::size_t i = run.from; i < run.to; ++i) rowsOfRun.push_back({view[keys[i].place], static_cast<std::uint32_t>(i)});
    std::sort(rowsOfRun.begin(), rowsOfRun.end());  // file order
    for (const auto& [row, at] : rowsOfRun) keys[at] = textKey(fieldOf(row), run.offset, keys[at].place);
    std::sort(keys.begin() + static_cast<std::ptrdiff_t>(run.from), keys.begin() + static_cast<std::ptrdiff_t>(run.to),
              less);
    findRuns(run.from, run.to, run.offset);
  }
  for (std::size_t i = 0; i < keys.size(); ++i) sorted[i] = view[keys[i].place];
  view = std::move(sorted);
}

bool exportRows(const ResultFile& file, const LineIndex& index, const std::vector<std::uint32_t>& view,
                const std::string& path) {
  const std::size_t first = file.layout().headerLines;
  Cp932File out;
  if (!out.create(path)) return false;
  ChunkedOutput rows(out, 1 << 20);
  LineReader reader(file, index);
  // The file's own line end (CR LF, LF or CR), as its first line ends.
  std::string lineEnd = "\r\n";
  if (index.size() > 1 && reader.startOf(1) >= 1) {
    const std::uint64_t next = reader.startOf(1);
    const std::string end = file.read(next >= 2 ? next - 2 : next - 1, next >= 2 ? 2 : 1);
    lineEnd = end.ends_with("\r\n") ? "\r\n" : end.ends_with('\n') ? "\n" : end.ends_with('\r') ? "\r" : "\r\n";
  }
  if (first > 0 && first < index.size()) rows.buffer() += file.read(0, static_cast<std::size_t>(reader.startOf(first)));
  for (const std::uint32_t row : view) {
    rows.buffer() += reader.line(first + row);
    rows.buffer() += lineEnd;
    rows.maybeHandOver();
  }
  rows.finish();
  if (reader.missedBytes()) return false;  // the new file is dropped unwritten
  return out.close();
}

}  // namespace velmora
