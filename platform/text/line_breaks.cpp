#include "platform/text/line_breaks.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace eng::text {

namespace {

void Close(UBreakIterator* b) {
  if (b) ubrk_close(b);
}

UBreakIterator* Open(UBreakIteratorType type) {
  UErrorCode status = U_ZERO_ERROR;
  // The root rules: the standard ones, whatever the language of the text.
  UBreakIterator* b = ubrk_open(type, "", nullptr, 0, &status);
  if (U_FAILURE(status)) {
    Close(b);
    return nullptr;
  }
  return b;
}

// ICU counts in UTF-16 units; `index` maps each unit offset back to a character of the text.
struct Utf16 {
  std::vector<UChar> units;
  std::vector<size_t> index;  // one more entry than units: the end

  explicit Utf16(std::u32string_view text) {
    units.reserve(text.size());
    index.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i) {
      UChar32 cp = static_cast<UChar32>(text[i]);
      if (cp < 0 || cp > 0x10FFFF || U_IS_SURROGATE(cp)) cp = 0xFFFD;
      if (U_IS_BMP(cp)) {
        units.push_back(static_cast<UChar>(cp));
        index.push_back(i);
      } else {
        units.push_back(U16_LEAD(cp));
        units.push_back(U16_TRAIL(cp));
        index.push_back(i);
        index.push_back(i);
      }
    }
    index.push_back(text.size());
  }
};

// The flags of every boundary the iterator finds inside the text.
std::vector<bool> Boundaries(UBreakIterator* b, std::u32string_view text) {
  std::vector<bool> out(text.size(), false);
  if (text.empty()) return out;
  const Utf16 u(text);
  UErrorCode status = U_ZERO_ERROR;
  ubrk_setText(b, u.units.data(), static_cast<int32_t>(u.units.size()), &status);
  if (U_FAILURE(status)) return out;
  for (int32_t at = ubrk_following(b, 0); at != UBRK_DONE; at = ubrk_next(b)) {
    const size_t i = u.index[static_cast<size_t>(at)];
    if (i > 0 && i < text.size()) out[i] = true;
  }
  ubrk_setText(b, nullptr, 0, &status);  // the units die with this call
  return out;
}

}  // namespace

struct LineBreaker::Iterators {
  UBreakIterator* line = Open(UBRK_LINE);
  UBreakIterator* cluster = Open(UBRK_CHARACTER);
  ~Iterators() {
    Close(line);
    Close(cluster);
  }
};

LineBreaker::LineBreaker() : it_(std::make_unique<Iterators>()) {}
LineBreaker::~LineBreaker() = default;

std::vector<bool> LineBreaker::LineStarts(std::u32string_view text) {
  if (it_->line) return Boundaries(it_->line, text);
  // Without ICU's data: after spaces only.
  std::vector<bool> out(text.size(), false);
  for (size_t i = 1; i < text.size(); ++i)
    out[i] = u_isUWhiteSpace(static_cast<UChar32>(text[i - 1])) && !u_isUWhiteSpace(static_cast<UChar32>(text[i]));
  return out;
}

std::vector<bool> LineBreaker::ClusterStarts(std::u32string_view text) {
  std::vector<bool> out;
  if (it_->cluster) {
    out = Boundaries(it_->cluster, text);
  } else {
    out.assign(text.size(), true);
    if (!out.empty()) out[0] = false;
  }
  // Thai and Lao write some vowels before the consonant they follow in speech: a cut right after
  // one would strand it at the end of a line.
  for (size_t i = 1; i < text.size(); ++i)
    if (u_hasBinaryProperty(static_cast<UChar32>(text[i - 1]), UCHAR_LOGICAL_ORDER_EXCEPTION)) out[i] = false;
  return out;
}

}  // namespace eng::text
