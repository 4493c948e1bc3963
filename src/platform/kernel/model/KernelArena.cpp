#include "kernel/model/KernelArena.h"

#include <cstdint>
#include <mutex>
#include <new>

namespace kernel {

namespace {

constexpr size_t kBlockSize = 64 * 1024;
// Blocks kept for later buildings: enough for a building of several hundred zones.
constexpr size_t kKeptBlocks = 256;

struct TBlockPool {
  std::mutex Lock;
  std::vector<void*> Free;
};

TBlockPool& Pool() {
  // Never destroyed: buildings may still be freed while the program ends.
  static TBlockPool* pool = new TBlockPool();
  return *pool;
}

void* TakeBlock() {
  TBlockPool& pool = Pool();
  {
    std::lock_guard<std::mutex> lock(pool.Lock);
    if (!pool.Free.empty()) {
      void* block = pool.Free.back();
      pool.Free.pop_back();
      return block;
    }
  }
  return ::operator new(kBlockSize);
}

// The next building takes the blocks in the order this one had them: a program that makes the
// same building again lays its objects out as before, over the lines that freeing this one read.
void GiveBackBlocks(std::vector<void*>& blocks) {
  TBlockPool& pool = Pool();
  std::lock_guard<std::mutex> lock(pool.Lock);
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
    if (pool.Free.size() < kKeptBlocks)
      pool.Free.push_back(*it);
    else
      ::operator delete(*it);
  }
  blocks.clear();
}

char* AlignUp(char* p, size_t alignment) {
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  return reinterpret_cast<char*>((at + alignment - 1) & ~(static_cast<std::uintptr_t>(alignment) - 1));
}

}  // namespace

TKernelArena::~TKernelArena() {
  GiveBackBlocks(mBlocks);
  for (const TLarge& l : mLarge) ::operator delete(l.Block, std::align_val_t(l.Alignment));
}

void* TKernelArena::do_allocate(size_t bytes, size_t alignment) {
  if (alignment < 8) alignment = 8;
  if (bytes > kBlockSize / 4 || alignment > 64) {
    void* block = ::operator new(bytes, std::align_val_t(alignment));
    mLarge.push_back({block, alignment});
    return block;
  }
  char* at = mNext ? AlignUp(mNext, alignment) : nullptr;
  if (!at || at + bytes > mEnd) {
    mBlocks.push_back(TakeBlock());
    mNext = static_cast<char*>(mBlocks.back());
    mEnd = mNext + kBlockSize;
    at = AlignUp(mNext, alignment);
  }
  mNext = at + bytes;
  return at;
}

}  // namespace kernel
