#pragma once
// Where a line may end and where a word may be cut, by ICU: the Unicode line-breaking rules
// (spaces, hyphens, East Asian characters and their no-break-before/after marks) with ICU's
// dictionaries for the scripts written without spaces (Thai), and grapheme clusters for cutting a
// word that does not fit. One breaker is kept and reused: opening ICU's iterators costs far more
// than running them.
#include <memory>
#include <string_view>
#include <vector>

namespace eng::text {

class LineBreaker {
 public:
  LineBreaker();
  ~LineBreaker();
  LineBreaker(const LineBreaker&) = delete;
  LineBreaker& operator=(const LineBreaker&) = delete;

  // One flag per character of `text`: true where a line may begin (never at 0).
  std::vector<bool> LineStarts(std::u32string_view text);
  // One flag per character: true where a grapheme cluster begins, and a word that is too wide
  // for its line may be cut (never right after a Thai or Lao vowel written before its consonant).
  std::vector<bool> ClusterStarts(std::u32string_view text);

 private:
  struct Iterators;
  std::unique_ptr<Iterators> it_;
};

}  // namespace eng::text
