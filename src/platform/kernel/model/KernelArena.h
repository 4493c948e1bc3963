#pragma once
// The memory of one kernel building's objects. A building of a few hundred zones holds some ten
// thousand objects, each with its value lists; taken one by one from the heap they end up spread
// over it, and freeing them is a long walk of the heap's free lists. An arena hands the objects
// and their lists out of large blocks in the order they are made, never frees a single one, and
// gives all its blocks back at once when the last object made in it is gone. Freed blocks are
// kept for the next building (up to a limit), so that it starts in memory already mapped.
// Not shared between threads: one building is built by one thread at a time.

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>

namespace kernel {

class TKernelArena final : public std::pmr::memory_resource, public std::enable_shared_from_this<TKernelArena> {
public:
  TKernelArena() = default;
  ~TKernelArena() override;
  TKernelArena(const TKernelArena&) = delete;
  TKernelArena& operator=(const TKernelArena&) = delete;

private:
  void* do_allocate(size_t bytes, size_t alignment) override;
  // Single blocks are never given back: the arena frees everything at once.
  void do_deallocate(void*, size_t, size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  struct TLarge {
    void* Block;
    size_t Alignment;
  };
  std::vector<void*> mBlocks;
  std::vector<TLarge> mLarge;  // requests too large for a block, each on its own
  char* mNext = nullptr;
  char* mEnd = nullptr;
};

// Allocator of the objects made in an arena: it keeps the arena alive while the object's memory
// (object and reference count, as std::allocate_shared lays them out) is in use.
template <class T>
class TArenaAllocator {
public:
  using value_type = T;
  explicit TArenaAllocator(std::shared_ptr<TKernelArena> arena) : mArena(std::move(arena)) {}
  template <class U>
  TArenaAllocator(const TArenaAllocator<U>& other) : mArena(other.Arena()) {}

  T* allocate(size_t n) { return static_cast<T*>(mArena->allocate(n * sizeof(T), alignof(T))); }
  void deallocate(T* p, size_t n) { mArena->deallocate(p, n * sizeof(T), alignof(T)); }
  const std::shared_ptr<TKernelArena>& Arena() const { return mArena; }

  template <class U>
  bool operator==(const TArenaAllocator<U>& other) const { return mArena == other.Arena(); }

private:
  std::shared_ptr<TKernelArena> mArena;
};

}  // namespace kernel
