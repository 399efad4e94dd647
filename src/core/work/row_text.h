// The text of a batch of rows, as a worker thread formats it: a buffer that
// grows without writing anything into its new room (a std::string fills it
// with zeros first, which costs as much as the formatting), and that keeps
// its storage when cleared, so a text used again allocates nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace velmora {

class RowText {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string_view view() const { return {data_.get(), size_}; }
  void clear() { size_ = 0; }

  // At least n bytes of room after the text, uninitialised; the caller
  // writes into it and then says where the text ends with endAt.
  char* room(std::size_t n) {
    if (capacity_ - size_ < n) {
      const std::size_t capacity = std::max(size_ + n, 2 * capacity_);
      auto grown = std::make_unique_for_overwrite<char[]>(capacity);
      if (size_ != 0) std::memcpy(grown.get(), data_.get(), size_);
      data_ = std::move(grown);
      capacity_ = capacity;
    }
    return data_.get() + size_;
  }
  // The text now ends at `end`, a place in the room last given.
  void endAt(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }
  void append(std::string_view text) {
    if (text.empty()) return;  // an empty view's data() may be null, which memcpy must not see
    std::memcpy(room(text.size()), text.data(), text.size());
    size_ += text.size();
  }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0, capacity_ = 0;
};

}  // namespace velmora
