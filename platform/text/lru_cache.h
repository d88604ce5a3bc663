#pragma once
// A map that forgets its least recently used entries once their total cost passes a budget.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace eng::text {

template <class Value>
class LruCache {
 public:
  explicit LruCache(size_t budget) : budget_(budget) {}

  // Null on a miss; a hit becomes the most recently used.
  const Value* Find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, it->second);
    return &it->second->value;
  }

  // An entry costing more than the whole budget is not kept.
  void Put(const std::string& key, Value value, size_t cost) {
    Erase(key);
    if (cost > budget_) return;
    entries_.push_front(Entry{key, std::move(value), cost});
    index_[key] = entries_.begin();
    used_ += cost;
    while (used_ > budget_) {
      used_ -= entries_.back().cost;
      index_.erase(entries_.back().key);
      entries_.pop_back();
    }
  }

  void Clear() {
    entries_.clear();
    index_.clear();
    used_ = 0;
  }
  size_t used() const { return used_; }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string key;
    Value value;
    size_t cost;
  };
  void Erase(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    used_ -= it->second->cost;
    entries_.erase(it->second);
    index_.erase(it);
  }
  size_t budget_;
  size_t used_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

}  // namespace eng::text
