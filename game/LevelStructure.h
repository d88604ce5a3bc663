#pragma once
// The level structure document: "count" levels and "ids", the level file number of each level.
// Past the end the levels repeat from level 2 on, by blocks of 1000 appended in memory.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class LevelStructure {
 public:
  static LevelStructure Parse(const std::string& jsonText);
  int count() const { return count_; }
  // The level count once extended far enough that `level` is at most count − 50.
  int ExtendedCount(int level);
  // The file number of level L (the list is extended as needed); 0 for a missing entry.
  int FileOf(int level);
  const std::vector<int>& ids() const { return ids_; }

 private:
  void ExtendFor(int level);
  int count_ = 0;
  int extendedCount_ = 0;
  std::vector<int> ids_;
};
