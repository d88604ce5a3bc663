#include "game/LevelStructure.h"

#include "platform/doc/lenient.h"

LevelStructure LevelStructure::Parse(const std::string& text) {
  LevelStructure s;
  auto doc = nlohmann::ordered_json::parse(text, nullptr, false);
  s.count_ = s.extendedCount_ = doc::Int(doc, "count");
  const auto& ids = doc::At(doc, "ids");
  for (size_t i = 0; i < doc::Size(ids); ++i) s.ids_.push_back(doc::Int(ids, i));
  return s;
}

void LevelStructure::ExtendFor(int level) {
  // Each block appends copies of elements 1..1000, reading the list as it grows, so a short list
  // repeats itself and level 1 (the tutorial board) never comes back. An empty list cannot grow.
  while (level > extendedCount_ - 50 && !ids_.empty()) {
    for (size_t i = 1; i <= 1000; ++i) ids_.push_back(i < ids_.size() ? ids_[i] : 0);
    extendedCount_ += 1000;
  }
}

int LevelStructure::ExtendedCount(int level) {
  ExtendFor(level);
  return extendedCount_;
}

int LevelStructure::FileOf(int level) {
  ExtendFor(level);
  if (level < 1 || level > static_cast<int>(ids_.size())) return 0;
  return ids_[level - 1];
}
