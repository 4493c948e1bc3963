#pragma once
// The values of a kernel object by the position of their property in the object's kind: one
// 4-byte cell per property up to the last one set, and a bit per cell that tells whether the value
// was set. Objects set most of their kind's properties, so a cell per property takes about half the
// room of a sorted list of (position, value) pairs, and a value is found in its cell without a
// search. Like TObjectList, the table does not carry its memory: the object passes it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory_resource>

namespace kernel {

class TCellTable {
public:
  // A number lives in its cell (a Single as the float it is, an Integer or Boolean as an integer);
  // a text, an array, a link or handed objects keep 1 + their position in the object's value list
  // there (0 while there is none).
  union TCell {
    float Single;
    std::int32_t Whole;
    std::uint32_t Value;
  };
  static_assert(sizeof(TCell) == 4);

  TCellTable() = default;
  TCellTable(const TCellTable&) = delete;
  TCellTable& operator=(const TCellTable&) = delete;

  int size() const { return static_cast<int>(mCount); }
  // The cell of position `i`, or null beyond the last one the table holds.
  const TCell* CellIfAny(int i) const { return i >= 0 && static_cast<std::uint32_t>(i) < mCount ? mCells + i : nullptr; }
  bool IsSet(int i) const {
    return i >= 0 && static_cast<std::uint32_t>(i) < mCount && (Bits()[i / 32] >> (i % 32) & 1u) != 0;
  }
  void MarkSet(int i, bool set) {
    std::uint32_t& word = Bits()[i / 32];
    const std::uint32_t bit = 1u << (i % 32);
    word = set ? word | bit : word & ~bit;
  }
  // The cell of position `i`; the table first grows to at least `room` cells (past `i`), new
  // cells empty and not set.
  TCell& At(std::pmr::memory_resource* memory, int i, int room) {
    if (static_cast<std::uint32_t>(i) >= mCount) Regrow(memory, static_cast<std::uint32_t>(std::max(i + 1, room)));
    return mCells[i];
  }
  void CopyFrom(std::pmr::memory_resource* memory, const TCellTable& src) {
    Free(memory);
    if (!src.mCount) return;
    Regrow(memory, src.mCount);
    std::memcpy(mCells, src.mCells, Bytes(src.mCount));
  }
  void Free(std::pmr::memory_resource* memory) {
    if (mCells) memory->deallocate(mCells, Bytes(mCount), alignof(TCell));
    mCells = nullptr;
    mCount = 0;
  }

private:
  // The bits follow the cells in the same room.
  static std::uint32_t Words(std::uint32_t count) { return (count + 31) / 32; }
  static size_t Bytes(std::uint32_t count) { return (count + Words(count)) * sizeof(TCell); }
  std::uint32_t* Bits() { return reinterpret_cast<std::uint32_t*>(mCells + mCount); }
  const std::uint32_t* Bits() const { return reinterpret_cast<const std::uint32_t*>(mCells + mCount); }

  void Regrow(std::pmr::memory_resource* memory, std::uint32_t count) {
    auto* cells = static_cast<TCell*>(memory->allocate(Bytes(count), alignof(TCell)));
    std::memset(static_cast<void*>(cells), 0, Bytes(count));
    if (mCount) {
      std::memcpy(static_cast<void*>(cells), mCells, mCount * sizeof(TCell));
      std::memcpy(static_cast<void*>(cells + count), Bits(), Words(mCount) * sizeof(std::uint32_t));
      memory->deallocate(mCells, Bytes(mCount), alignof(TCell));
    }
    mCells = cells;
    mCount = count;
  }

  TCell* mCells = nullptr;
  std::uint32_t mCount = 0;
};

}  // namespace kernel
