#pragma once
// An open-addressing set of 64-bit position hashes: the positions already known to lose. Far smaller than a
// node-based set, which matters because a search may remember millions of positions.
#include <cstddef>
#include <cstdint>
#include <vector>

class PositionSet {
 public:
  bool Contains(uint64_t key) const {
    if (key == 0) return has_zero_;
    if (slots_.empty()) return false;
    for (size_t i = Slot(key);; i = (i + 1) & mask_) {
      if (slots_[i] == key) return true;
      if (slots_[i] == 0) return false;
    }
  }

  void Insert(uint64_t key) {
    if (key == 0) {
      has_zero_ = true;
      return;
    }
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    for (size_t i = Slot(key);; i = (i + 1) & mask_) {
      if (slots_[i] == key) return;
      if (slots_[i] == 0) {
        slots_[i] = key;
        ++size_;
        return;
      }
    }
  }

  size_t size() const { return size_ + (has_zero_ ? 1 : 0); }

 private:
  size_t Slot(uint64_t key) const { return size_t(key * 0x9E3779B97F4A7C15ull >> 17) & mask_; }

  void Grow() {
    std::vector<uint64_t> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, 0);
    mask_ = slots_.size() - 1;
    size_ = 0;
    for (uint64_t key : old) {
      if (key != 0) Insert(key);
    }
  }

  std::vector<uint64_t> slots_;  // 0 marks an empty slot; the key 0 is kept aside
  size_t mask_ = 0;
  size_t size_ = 0;
  bool has_zero_ = false;
};
