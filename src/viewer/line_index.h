// Where the lines of a file start, kept small: a checkpoint (line number,
// offset) at the first line, then at the first line after every
// kLinesPerCheckpoint lines or kBytesPerCheckpoint bytes, whichever comes
// first. The lines between two checkpoints start within kBytesPerCheckpoint
// of the first, so any line is found by reading at most that much forward.
// 16 bytes per checkpoint: a file of empty lines needs an eighth of its size,
// a search CSV a few bytes per thousand lines.
#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

class LineIndex {
 public:
  static constexpr std::uint64_t kLinesPerCheckpoint = 128;
  static constexpr std::uint64_t kBytesPerCheckpoint = 32 * 1024;

  struct Checkpoint {
    std::uint64_t line, offset;
  };

  // The start of the next line; starts come in ascending order.
  void add(std::uint64_t start) {
    if (lines_ == 0 || lines_ - checkpoints_.back().line >= kLinesPerCheckpoint ||
        start - checkpoints_.back().offset >= kBytesPerCheckpoint)
      checkpoints_.push_back({lines_, start});
    ++lines_;
  }
  // Appends the index of the lines that follow: its first line is a
  // checkpoint, so both keep their promises.
  void append(const LineIndex& more) {
    for (const Checkpoint& c : more.checkpoints_) checkpoints_.push_back({lines_ + c.line, c.offset});
    lines_ += more.lines_;
  }
  void clear() {
    checkpoints_.clear();
    checkpoints_.shrink_to_fit();
    lines_ = 0;
  }

  std::uint64_t size() const { return lines_; }
  bool empty() const { return lines_ == 0; }
  // The last checkpoint at or before line k (k < size()).
  Checkpoint checkpointOf(std::uint64_t k) const;
  std::size_t memoryBytes() const { return checkpoints_.capacity() * sizeof(Checkpoint); }

 private:
  std::vector<Checkpoint> checkpoints_;
  std::uint64_t lines_ = 0;
};

}  // namespace velmora
