// An allocator for the large buffers of a search (the rows it keeps, their
// sort): from 256 KiB up, the memory is aligned to 2 MiB and, on Linux,
// asked to be backed by huge pages, so a buffer of tens of megabytes costs
// a few page faults instead of thousands (on a virtual machine a fault can
// cost several microseconds). Smaller buffers come from operator new. A
// huge page is cleared whole when first touched: a buffer that grows should
// reserve what its huge pages hold (fitted), not clear one again each time.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace velmora {

template <class T>
struct HugePageAllocator {
  using value_type = T;
  static constexpr std::size_t kHuge = std::size_t{2} << 20;

  HugePageAllocator() = default;
  template <class U>
  HugePageAllocator(const HugePageAllocator<U>&) {}  // NOLINT: rebinding converts implicitly

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
#ifdef __linux__
    if (huge(bytes)) {
      const std::size_t rounded = (bytes + kHuge - 1) / kHuge * kHuge;
      void* p = std::aligned_alloc(kHuge, rounded);
      if (!p) throw std::bad_alloc();
      madvise(p, rounded, MADV_HUGEPAGE);
      return static_cast<T*>(p);
    }
#endif
    return static_cast<T*>(::operator new(bytes));
  }
  void deallocate(T* p, std::size_t n) {
    if (huge(n * sizeof(T)))
      std::free(p);
    else
      ::operator delete(p);
  }
  // At least n elements, rounded up to fill the huge pages they would take:
  // a buffer that grows by reserving this clears each huge page once.
  static constexpr std::size_t fitted(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    return huge(bytes) ? (bytes + kHuge - 1) / kHuge * kHuge / sizeof(T) : n;
  }
  static constexpr bool huge(std::size_t bytes) {
#ifdef __linux__
    return bytes >= (kHuge >> 3);
#else
    static_cast<void>(bytes);
    return false;  // elsewhere, always operator new
#endif
  }
  template <class U>
  bool operator==(const HugePageAllocator<U>&) const {
    return true;
  }
};

}  // namespace velmora
