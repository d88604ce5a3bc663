#include "platform/text/text_layout.h"

#include <algorithm>
#include <optional>

#include "platform/text/char_class.h"

namespace eng::text {

namespace {

// Measurements are rounded to device pixels inside SDL_ttf; this much overshoot still fits.
constexpr float kFitTolerance = 1e-3f;

// Emoji comes last: a character any other font has keeps that font's look.
constexpr FontSlot kFallbackOrder[] = {FontSlot::Latin, FontSlot::Symbols, FontSlot::Symbols2, FontSlot::Cjk,
                                       FontSlot::Arabic, FontSlot::Thai, FontSlot::Emoji};

bool IsSymbolSlot(FontSlot s) { return s == FontSlot::Symbols || s == FontSlot::Symbols2 || s == FontSlot::Emoji; }

FontSlot ScriptSlot(Script s) {
  switch (s) {
    case Script::Han:
    case Script::Kana:
    case Script::Hangul:
    case Script::CjkPunctuation:
      return FontSlot::Cjk;
    case Script::Thai:
      return FontSlot::Thai;
    case Script::Arabic:
      return FontSlot::Arabic;
    default:
      return FontSlot::Latin;
  }
}

struct Paragraph {
  std::u32string chars;           // what is drawn: no controls, no invisible characters
  std::vector<bool> breakBefore;  // a line may begin at this character
  std::vector<FontSlot> slots;
  bool rightToLeft = false;
};

struct Segment {
  size_t start = 0, contentEnd = 0, end = 0;  // [start, contentEnd) is the word, then its spaces
  float content = 0, full = 0;
};

class ParagraphLayout {
 public:
  ParagraphLayout(Paragraph p, RunShaper& shaper, LineBreaker& breaks, TextLayout& out)
      : p_(std::move(p)), shaper_(shaper), breaks_(breaks), out_(out) {}

  void Run(float wrapWidth) {
    if (p_.chars.empty()) {
      out_.lines.emplace_back();
      return;
    }
    BuildSegments();
    if (wrapWidth <= 0) {
      Emit(0, segs_.size());
    } else if (p_.rightToLeft) {
      FillFromRight(wrapWidth);
    } else {
      FillFromLeft(wrapWidth);
    }
  }

 private:
  // Grapheme cluster boundaries, for cutting a word that does not fit; found on first need.
  bool ClusterBoundaryBefore(size_t i) {
    if (clusterStarts_.empty()) clusterStarts_ = breaks_.ClusterStarts(p_.chars);
    return i > 0 && i < p_.chars.size() && clusterStarts_[i];
  }

  float Measure(size_t from, size_t to) {
    float w = 0;
    size_t i = from;
    while (i < to) {
      size_t j = i + 1;
      while (j < to && p_.slots[j] == p_.slots[i]) ++j;
      w += shaper_.Width(p_.slots[i], std::u32string_view(p_.chars).substr(i, j - i));
      i = j;
    }
    return w;
  }

  Segment MakeSegment(size_t start, size_t end) {
    Segment s;
    s.start = start;
    s.end = end;
    s.contentEnd = end;
    while (s.contentEnd > start && IsBreakSpace(p_.chars[s.contentEnd - 1])) --s.contentEnd;
    s.content = Measure(start, s.contentEnd);
    s.full = s.contentEnd == end ? s.content : s.content + Measure(s.contentEnd, end);
    return s;
  }

  void BuildSegments() {
    size_t start = 0;
    for (size_t i = 1; i <= p_.chars.size(); ++i) {
      if (i == p_.chars.size() || p_.breakBefore[i]) {
        segs_.push_back(MakeSegment(start, i));
        start = i;
      }
    }
  }

  bool IsLast(size_t seg) const { return seg + 1 == segs_.size(); }
  // Width of a segment standing at the right end of a line: its spaces vanish at a break, but
  // not at the end of the paragraph.
  float RightWidth(size_t seg) const { return IsLast(seg) ? segs_[seg].full : segs_[seg].content; }
  size_t RightEnd(size_t seg) const { return IsLast(seg) ? segs_[seg].end : segs_[seg].contentEnd; }
  float Exact(size_t first, size_t last) { return Measure(segs_[first].start, RightEnd(last - 1)); }

  // Replaces a segment wider than the line by pieces of whole clusters (the last keeps the
  // spaces). Returns how many pieces it made; 1 when it is a single cluster.
  size_t Split(size_t seg) {
    const Segment s = segs_[seg];
    std::vector<Segment> pieces;
    size_t start = s.start;
    for (size_t i = s.start + 1; i < s.contentEnd; ++i) {
      if (ClusterBoundaryBefore(i)) {
        pieces.push_back(MakeSegment(start, i));
        start = i;
      }
    }
    if (pieces.empty()) return 1;
    out_.cutWords = true;
    pieces.push_back(MakeSegment(start, s.end));
    segs_.erase(segs_.begin() + static_cast<std::ptrdiff_t>(seg));
    segs_.insert(segs_.begin() + static_cast<std::ptrdiff_t>(seg), pieces.begin(), pieces.end());
    return pieces.size();
  }

  void FillFromLeft(float wrap) {
    size_t i = 0;
    while (i < segs_.size()) {
      if (RightWidth(i) > wrap + kFitTolerance && Split(i) > 1) continue;
      size_t j = i + 1;
      float before = segs_[i].full;  // the line so far, its spaces included
      while (j < segs_.size() && before + RightWidth(j) <= wrap + kFitTolerance) before += segs_[j++].full;
      // The sum of the parts can differ from the whole line by kerning, rounding and the slant
      // of a synthesised italic, which each part pays once: the whole line decides.
      while (j - i > 1 && Exact(i, j) > wrap + kFitTolerance) --j;
      while (j < segs_.size() && Exact(i, j + 1) <= wrap + kFitTolerance) ++j;
      Emit(i, j);
      i = j;
    }
  }

  void FillFromRight(float wrap) {
    size_t j = segs_.size();
    while (j > 0) {
      size_t i = j - 1;
      if (RightWidth(i) > wrap + kFitTolerance) {
        const size_t pieces = Split(i);
        if (pieces > 1) {
          j += pieces - 1;
          continue;
        }
      }
      float width = RightWidth(i);
      while (i > 0 && width + segs_[i - 1].full <= wrap + kFitTolerance) width += segs_[--i].full;
      while (j - i > 1 && Exact(i, j) > wrap + kFitTolerance) ++i;
      while (i > 0 && Exact(i - 1, j) <= wrap + kFitTolerance) --i;
      Emit(i, j);
      j = i;
    }
  }

  void Emit(size_t first, size_t last) {
    LaidOutLine line;
    const size_t from = segs_[first].start, to = RightEnd(last - 1);
    size_t i = from;
    while (i < to) {
      size_t j = i + 1;
      while (j < to && p_.slots[j] == p_.slots[i]) ++j;
      LaidOutRun run;
      run.slot = p_.slots[i];
      run.text = p_.chars.substr(i, j - i);
      run.width = shaper_.Width(run.slot, run.text);
      line.width += run.width;
      line.runs.push_back(std::move(run));
      i = j;
    }
    out_.lines.push_back(std::move(line));
  }

  Paragraph p_;
  RunShaper& shaper_;
  LineBreaker& breaks_;
  TextLayout& out_;
  std::vector<bool> clusterStarts_;
  std::vector<Segment> segs_;
};

Paragraph Prepare(std::u32string_view raw, RunShaper& shaper, LineBreaker& breaks, TextLayout& out) {
  std::u32string text(raw);
  std::replace(text.begin(), text.end(), U'\t', U' ');
  // The breaks are found in the text as written, zero-width spaces and all, then carried over to
  // the characters that are drawn.
  const std::vector<bool> starts = breaks.LineStarts(text);
  Paragraph p;
  bool pendingBreak = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t cp = text[i];
    pendingBreak = pendingBreak || starts[i];
    if (cp < 0x20 || cp == 0x7F || IsInvisible(cp)) continue;
    p.chars.push_back(cp);
    p.breakBefore.push_back(pendingBreak);
    pendingBreak = false;
    if (IsArabicLetter(cp)) p.rightToLeft = true;
  }
  if (!p.breakBefore.empty()) p.breakBefore[0] = false;  // a line never begins before its first character
  // A right-to-left paragraph is in visual order, where the rules about punctuation read
  // backwards: it breaks at its spaces only.
  if (p.rightToLeft)
    for (size_t i = 1; i < p.chars.size(); ++i) p.breakBefore[i] = p.breakBefore[i] && IsBreakSpace(p.chars[i - 1]);
  p.slots.resize(p.chars.size());
  size_t firstNonCommon = p.chars.size();
  std::optional<FontSlot> lastText;  // the last slot that is not a symbol font
  for (size_t i = 0; i < p.chars.size(); ++i) {
    bool found = true;
    p.slots[i] = ChooseSlot(p.chars[i], i > 0 ? &p.slots[i - 1] : nullptr, lastText ? &*lastText : nullptr, shaper,
                            &found);
    if (!IsSymbolSlot(p.slots[i])) lastText = p.slots[i];
    if (!found && out.missing.find(p.chars[i]) == std::u32string::npos) out.missing.push_back(p.chars[i]);
    if (firstNonCommon == p.chars.size() && ScriptOf(p.chars[i]) != Script::Common) firstNonCommon = i;
  }
  // Digits or punctuation opening a paragraph take the font of the words that follow them.
  if (firstNonCommon < p.chars.size())
    for (size_t i = 0; i < firstNonCommon; ++i)
      if (shaper.Provides(p.slots[firstNonCommon], p.chars[i])) p.slots[i] = p.slots[firstNonCommon];
  return p;
}

}  // namespace

FontSlot ChooseSlot(char32_t cp, const FontSlot* previous, const FontSlot* previousText, RunShaper& shaper,
                    bool* found) {
  *found = true;
  const Script script = ScriptOf(cp);
  if (previous && IsMark(cp) && shaper.Provides(*previous, cp)) return *previous;
  if (previousText && script == Script::Common && shaper.Provides(*previousText, cp)) return *previousText;
  if (script != Script::Common) {
    const FontSlot own = ScriptSlot(script);
    if (shaper.Provides(own, cp)) return own;
  }
  for (FontSlot s : kFallbackOrder)
    if (shaper.Provides(s, cp)) return s;
  *found = false;
  if (previous && IsMark(cp)) return *previous;
  if (script != Script::Common) return ScriptSlot(script);
  return previousText ? *previousText : FontSlot::Latin;
}

TextLayout LayOutText(std::u32string_view text, float wrapWidth, RunShaper& shaper, LineBreaker& breaks) {
  TextLayout out;
  if (text.empty()) return out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(U'\n', start);
    const auto raw = text.substr(start, end == std::u32string_view::npos ? std::u32string_view::npos : end - start);
    ParagraphLayout(Prepare(raw, shaper, breaks, out), shaper, breaks, out).Run(wrapWidth);
    if (end == std::u32string_view::npos) break;
    start = end + 1;
  }
  for (const auto& line : out.lines) out.widest = std::max(out.widest, line.width);
  return out;
}

}  // namespace eng::text
