#include "viewer/row_table.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "text/cp932_file.h"

namespace velmora {
namespace {

constexpr std::size_t kBlockBytes = 4 << 20;

std::string_view stripLineEnd(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The extent of line k: to the next line's start, or to the end of the file.
std::pair<std::uint64_t, std::uint64_t> extent(const ResultFile& file, const std::vector<std::uint64_t>& starts,
                                               std::size_t k) {
  const std::uint64_t end = k + 1 < starts.size() ? starts[k + 1] : file.size();
  return {starts[k], std::min(end, starts[k] + kMaxLineBytes)};
}

// Rows for the sort: a fixed key and the row's place in the view before.
template <class Key>
struct Keyed {
  Key key;
  std::uint32_t place;
};

using TextKey = std::array<char, 24>;  // the field's first 24 bytes, zero-padded: byte order

}  // namespace

bool LineIndexer::step(std::vector<std::uint64_t>& out, std::size_t bytes) {
  if (!started_) {
    started_ = true;
    out.push_back(position_);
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
  const char* p = buffer_.get();
  const char* end = p + got;
  while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) != nullptr) {
    const std::uint64_t next = position_ + static_cast<std::uint64_t>(p - buffer_.get()) + 1;
    if (next < file_.size()) out.push_back(next);
    ++p;
  }
  position_ += got;
  return position_ < file_.size();
}

std::string_view LineReader::line(const std::vector<std::uint64_t>& starts, std::size_t k) {
  const auto [a, b] = extent(file_, starts, k);
  if (a < blockStart_ || b > blockStart_ + length_) {
    const std::uint64_t blockEnd = blockStart_ + length_;
    const bool onward = a >= blockEnd && a - blockEnd < kBlockBytes;  // reading in order: a large piece
    const std::size_t want = onward ? std::max<std::size_t>(kBlockBytes, static_cast<std::size_t>(b - a))
                                    : static_cast<std::size_t>(b - a);
    if (capacity_ < want) {
      buffer_ = std::make_unique_for_overwrite<char[]>(want);
      capacity_ = want;
    }
    length_ = file_.readInto(a, buffer_.get(), want);
    blockStart_ = a;
  }
  const std::size_t from = static_cast<std::size_t>(a - blockStart_);
  if (from >= length_) return {};
  const std::string_view piece(buffer_.get() + from, length_ - from);
  return stripLineEnd(piece.substr(0, static_cast<std::size_t>(b - a)));
}

std::string_view fieldAt(std::string_view line, const ResultLayout& layout, std::size_t column) {
  if (layout.format == ResultFormat::PlainLines) return column == 0 ? line : std::string_view();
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

std::vector<std::uint32_t> filterRows(const ResultFile& file, const std::vector<std::uint64_t>& starts,
                                      const std::vector<RowFilter>& filters) {
  const ResultLayout& layout = file.layout();
  const std::size_t first = layout.headerLines;
  std::vector<std::uint32_t> view;
  LineReader reader(file);
  std::vector<std::string_view> fields;
  for (std::size_t k = first; k < starts.size(); ++k) {
    const std::string_view line = reader.line(starts, k);
    splitFields(line, layout, fields);
    bool pass = true;
    for (const RowFilter& f : filters) {
      if (f.column >= fields.size()) {
        pass = false;
        break;
      }
      const std::string_view field = fields[f.column];
      if (!f.contains.empty() && field.find(f.contains) == std::string_view::npos) pass = false;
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

void sortRows(const ResultFile& file, const std::vector<std::uint64_t>& starts, std::vector<std::uint32_t>& view,
              std::size_t column, bool ascending) {
  const ResultLayout& layout = file.layout();
  const std::size_t first = layout.headerLines;
  const ResultColumn::Kind kind = layout.columns[std::min(column, layout.columns.size() - 1)].kind;
  // The keys are read in file order (one pass over the file), then sorted
  // with the row's place in the view as the last key: a stable sort.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> byRow(view.size());  // (row, place)
  for (std::uint32_t place = 0; place < view.size(); ++place) byRow[place] = {view[place], place};
  std::sort(byRow.begin(), byRow.end());
  LineReader reader(file);
  const auto fieldOf = [&](std::uint32_t row) { return fieldAt(reader.line(starts, first + row), layout, column); };
  const auto finish = [&](auto& keyed) {
    std::sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
      if (a.key != b.key) return ascending ? a.key < b.key : b.key < a.key;
      return a.place < b.place;
    });
    std::vector<std::uint32_t> sorted(view.size());
    for (std::size_t i = 0; i < keyed.size(); ++i) sorted[i] = view[keyed[i].place];
    view = std::move(sorted);
  };
  if (kind == ResultColumn::Text) {
    std::vector<Keyed<TextKey>> keyed(view.size());
    for (const auto& [row, place] : byRow) {
      TextKey key{};
      const std::string_view f = fieldOf(row);
      std::memcpy(key.data(), f.data(), std::min(f.size(), key.size()));
      keyed[place] = {key, place};
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>>().swap(byRow);
    finish(keyed);
  } else {
    std::vector<Keyed<std::int64_t>> keyed(view.size());
    for (const auto& [row, place] : byRow) keyed[place] = {fieldNumber(fieldOf(row), kind).value_or(-1), place};
    std::vector<std::pair<std::uint32_t, std::uint32_t>>().swap(byRow);
    finish(keyed);
  }
}

bool exportRows(const ResultFile& file, const std::vector<std::uint64_t>& starts,
                const std::vector<std::uint32_t>& view, const std::string& path) {
  const std::size_t first = file.layout().headerLines;
  Cp932File out;
  if (!out.create(path)) return false;
  ChunkedOutput rows(out, 1 << 20);
  if (first > 0 && first < starts.size()) rows.buffer() += file.read(0, static_cast<std::size_t>(starts[first]));
  LineReader reader(file);
  for (const std::uint32_t row : view) {
    rows.buffer() += reader.line(starts, first + row);
    rows.buffer() += "\r\n";
    rows.maybeHandOver();
  }
  rows.finish();
  return out.close();
}

}  // namespace velmora
