#pragma once
// Test helpers that spell stored-document bytes by hand.
#include <initializer_list>
#include <string>

namespace doc_test {

inline std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (const int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

}  // namespace doc_test
