#include "support/heap/heap_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

struct alignas(std::max_align_t) BlockHeader {
  size_t size;
};

std::atomic<size_t> g_heapInUse{0};
std::atomic<size_t> g_heapPeak{0};

}  // namespace

void* operator new(size_t size) {
  auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
  if (!header) throw std::bad_alloc();
  header->size = size;
  const size_t inUse = g_heapInUse += size;
  for (size_t peak = g_heapPeak; inUse > peak && !g_heapPeak.compare_exchange_weak(peak, inUse);) {
  }
  return header + 1;
}

void operator delete(void* block) noexcept {
  if (!block) return;
  auto* header = static_cast<BlockHeader*>(block) - 1;
  g_heapInUse -= header->size;
  std::free(header);
}

void operator delete(void* block, size_t) noexcept { operator delete(block); }

// Every other form goes through the two above, so that no block is freed by a heap other than its
// own, such as one of a sanitizer that stands in for the forms not given here.
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t& nothrow) noexcept {
  return operator new(size, nothrow);
}
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete[](void* block, size_t) noexcept { operator delete(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { operator delete(block); }

namespace support {

HeapPeak::HeapPeak() : before_(g_heapPeak = g_heapInUse.load()) {}

size_t HeapPeak::rise() const { return g_heapPeak - before_; }

}  // namespace support
