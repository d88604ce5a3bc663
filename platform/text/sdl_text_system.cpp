/*
 * Turns a text request into a coloured picture, or into measurements, through one shared layout.
 * StyleOf settles the family, CJK variant and size; LayOut breaks the text into lines measured in
 * ems; Rasterise places those lines at a real pixel size and draws their runs into a coverage
 * mask. As the layout does not depend on the font size, measuring, drawing and Inspect agree on
 * the line breaks. Run widths, layouts and finished pictures are each cached. When ready_ is
 * false, measurements are zero and pictures blank.
 */
#include "platform/text/sdl_text_system.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/text/char_class.h"
#include "platform/text/coverage_canvas.h"
#include "platform/text/ttf_run.h"
#include "platform/text/utf8.h"

namespace eng {

using text::FontSlot;

namespace {

constexpr int kLayoutPixels = 64;          // the size texts are measured at (widths scale with it)
constexpr size_t kMaxTextChars = 10000;    // longer texts (a pasted novel) are cut
constexpr int kMaxPictureSide = 4096;      // pixels
constexpr int kMaxFontPixels = 256;
constexpr size_t kMaxRunWidths = 100000;   // measured runs remembered, then forgotten at once
constexpr size_t kChunkChars = 64;         // long runs are drawn in pieces cut at spaces
constexpr size_t kLayoutCacheBytes = 8u << 20;

// std::clamp lets NaN through and rounding it to an integer has no meaning, so floats from callers
// pass through here first.
float FiniteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// A length rounded to whole pixels, at least 1 and at most `most`.
int PixelsWithin(float length, int most) {
  return static_cast<int>(std::lround(std::clamp(length, 1.0f, static_cast<float>(most))));
}

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

HAlign HorizontalOf(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
      return HAlign::Left;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return HAlign::Right;
    default:
      return HAlign::Center;
  }
}

VAlign VerticalOf(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
      return VAlign::Top;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return VAlign::Bottom;
    default:
      return VAlign::Middle;
  }
}

// The raw bytes go into a cache key, so T must be trivially copyable and have no padding, or equal
// values could give different keys.
template <class T>
void AppendBytes(std::string& key, const T& v) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &v, sizeof(T));
  key.append(bytes, sizeof(T));
}

// The part of a text that is laid out: enough bytes for kMaxTextChars characters, so a huge
// text is neither decoded nor copied into cache keys whole.
std::string_view Capped(const std::string& utf8) {
  // A UTF-8 character takes at most four bytes, so 40000 bytes hold the first 10000 characters
  // whole. The view points into the argument, which must outlive it.
  return std::string_view(utf8).substr(0, 4 * kMaxTextChars);
}

std::u32string DecodeCapped(const std::string& utf8) {
  std::u32string text = text::DecodeUtf8(Capped(utf8));
  // In valid UTF-8, a character split by the byte cut lies past the 10000th, so this drops it.
  if (text.size() > kMaxTextChars) text.resize(kMaxTextChars);
  return text;
}

// Han characters follow the language; without one, kana says Japanese and Hangul Korean.
text::CjkVariant CjkFor(const std::string& language, const std::string& utf8) {
  if (auto v = text::CjkVariantForLanguage(language)) return *v;
  bool kana = false, hangul = false;
  for (char32_t cp : text::DecodeUtf8(Capped(utf8))) {
    const auto s = text::ScriptOf(cp);
    kana = kana || s == text::Script::Kana;
    hangul = hangul || s == text::Script::Hangul;
  }
  // Kana is tested first, so a text with both kana and Hangul counts as Japanese. Han alone gives
  // SC.
  return kana ? text::CjkVariant::JP : hangul ? text::CjkVariant::KR : text::CjkVariant::SC;
}

// Splits a run for drawing so that no piece gets absurdly wide: at a space after kChunkChars
// characters, or anywhere (between clusters) after twice that.
std::vector<std::u32string_view> Chunks(std::u32string_view run) {
  std::vector<std::u32string_view> out;
  size_t start = 0;
  for (size_t i = 1; i < run.size(); ++i) {
    const size_t len = i - start;
    // True at the first character after a space, so the spaces stay at the end of the earlier
    // piece and the pieces join up without loss. A run of 300 letters without spaces is cut at 128
    // and 256, into 128, 128 and 44.
    const bool atSpace = text::IsBreakSpace(run[i - 1]) && !text::IsBreakSpace(run[i]);
    if ((len >= kChunkChars && atSpace) || (len >= 2 * kChunkChars && !text::IsMark(run[i]))) {
      out.push_back(run.substr(start, len));
      start = i;
    }
  }
  if (start < run.size()) out.push_back(run.substr(start));
  return out;
}

}  // namespace

// The look of a text once defaults and limits are applied. fontSize only scales the finished
// layout; the other fields decide which fonts are used.
struct SdlTextSystem::Style {
  std::string family;
  FontStyle fontStyle = FontStyle::Normal;
  text::CjkVariant cjk = text::CjkVariant::SC;
  int fontSize = 0;
};

// The faces of one style at one pixel size, opened as the text asks for them.
class SdlTextSystem::LayoutShaper : public text::RunShaper {
 public:
  LayoutShaper(SdlTextSystem& system, const Style& style, int pixelSize)
      : system_(system), style_(style), pixelSize_(pixelSize) {}

  // Looks each slot up once, remembering a missing font as well. The pointers are held across
  // later Gets, so the face cache must have room for one face per slot.
  const text::Face* FaceFor(FontSlot slot) {
    const int i = static_cast<int>(slot);
    if (!looked_[i]) {
      looked_[i] = true;
      if (const text::FontFile* file = system_.catalog_.Find(slot, style_.family, style_.fontStyle, style_.cjk))
        faces_[i] = system_.faces_.Get(*file, pixelSize_);
    }
    return faces_[i];
  }
  // The face whose metrics make the line box: Latin, or whatever is installed.
  const text::Face* Primary() {
    for (FontSlot s : {FontSlot::Latin, FontSlot::Cjk, FontSlot::Thai, FontSlot::Arabic})
      if (const auto* f = FaceFor(s)) return f;
    return nullptr;
  }

  bool Provides(FontSlot slot, char32_t cp) override {
    const text::Face* f = FaceFor(slot);
    return f && f->Provides(cp);
  }

  // Returns ems, so the result suits any font size: 160 pixels measured at 64 give 2.5.
  float Width(FontSlot slot, std::u32string_view run) override {
    const text::Face* f = FaceFor(slot);
    if (!f || run.empty()) return 0;
    const text::TtfRun prepared = text::PrepareRun(slot, run);
    std::string key;
    // The id stands for file, style and pixel size. Being of fixed length, it cannot run into the
    // text that follows.
    AppendBytes(key, f->id);
    key += prepared.utf8;
    auto& cache = system_.runWidths_;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const float w = static_cast<float>(text::MeasureRun(*f, prepared)) / static_cast<float>(pixelSize_);
    if (cache.size() >= kMaxRunWidths) cache.clear();
    cache.emplace(std::move(key), w);
    return w;
  }

 private:
  SdlTextSystem& system_;
  // A reference, so the style must outlive the shaper.
  const Style& style_;
  int pixelSize_;
  std::array<const text::Face*, text::kFontSlotCount> faces_{};
  std::array<bool, text::kFontSlotCount> looked_{};
};

SdlTextSystem::SdlTextSystem(Options options)
    : layouts_(kLayoutCacheBytes), pictures_(options.pictureCacheBytes) {
  // Without a default Latin font nothing is laid out or drawn. Only the file is looked up here;
  // opening it waits for the first text.
  ready_ = ttf_.ok() && catalog_.Find(FontSlot::Latin, "sans", FontStyle::Normal, text::CjkVariant::SC) != nullptr;
}

// Faces close before TTF_Quit: members are destroyed in reverse order, faces_ before ttf_.
SdlTextSystem::~SdlTextSystem() = default;

SdlTextSystem::Style SdlTextSystem::StyleOf(const std::string& utf8, const std::string& font, int fontSize,
                                            FontStyle fontStyle, const std::string& language) const {
  Style s;
  s.family = font;
  s.fontStyle = fontStyle;
  s.cjk = CjkFor(language.empty() ? defaultLanguage_ : language, utf8);
  // A negative size becomes 0, which turns wrapping off and makes the measurements zero.
  s.fontSize = std::clamp(fontSize, 0, 10000);
  return s;
}

std::shared_ptr<const text::TextLayout> SdlTextSystem::LayOut(const std::string& utf8, const Style& style,
                                                               float wrapWidth) {
  // A wrap width of 300 at size 20 is 15 em, the same as 600 at size 40, so both share one layout.
  // 0 means no wrapping.
  const float wrapEm = style.fontSize > 0 && wrapWidth > 0 ? wrapWidth / static_cast<float>(style.fontSize) : 0;
  std::string key(Capped(utf8));
  // The separators keep text and family apart: "ab" with "c" must not share a key with "a" and
  // "bc". The font size is left out because the layout is in ems.
  key.push_back('\0');
  key += style.family;
  key.push_back('\0');
  AppendBytes(key, style.fontStyle);
  AppendBytes(key, style.cjk);
  AppendBytes(key, wrapEm);
  if (const auto* hit = layouts_.Find(key)) return *hit;
  LayoutShaper shaper(*this, style, kLayoutPixels);
  auto layout = std::make_shared<const text::TextLayout>(text::LayOutText(DecodeCapped(utf8), wrapEm, shaper, breaks_));
  // An estimate of the bytes held, which the cache weighs against its budget.
  size_t cost = key.size() + sizeof(text::TextLayout);
  for (const auto& line : layout->lines) {
    cost += sizeof(line);
    for (const auto& run : line.runs) cost += sizeof(run) + run.text.size() * sizeof(char32_t);
  }
  // The cache may drop a layout larger than its budget; the shared pointer keeps it alive for the
  // caller.
  layouts_.Put(key, layout, cost);
  return layout;
}

// Measured at the fixed layout size, so the line height in ems does not shift with the drawing
// scale.
float SdlTextSystem::LineHeightEm(const Style& style) {
  LayoutShaper shaper(*this, style, kLayoutPixels);
  const text::Face* f = shaper.Primary();
  return f ? static_cast<float>(f->ascent + f->descent) / kLayoutPixels : 0;
}

float SdlTextSystem::PreferredWidth(const Text& t) {
  if (!ready_) return 0;
  const Style style = StyleOf(t.text, t.font, t.fontSize, t.fontStyle, {});
  return LayOut(t.text, style, 0)->widest * static_cast<float>(style.fontSize);
}

float SdlTextSystem::PreferredHeight(const Text& t, float wrapWidth) {
  if (!ready_) return 0;
  const Style style = StyleOf(t.text, t.font, t.fontSize, t.fontStyle, {});
  const auto layout = LayOut(t.text, style, FiniteOr(wrapWidth, 0));
  const float spacing = std::clamp(FiniteOr(t.lineSpacing, 1), 0.0f, 100.0f);
  // The spacing scales each line, the last included: 3 lines of 1.25 em at size 20 and spacing 2
  // make 150.
  return static_cast<float>(layout->lines.size()) * LineHeightEm(style) * static_cast<float>(style.fontSize) * spacing;
}

// Takes width, height and cut words from a single layout, so the three describe the same line
// breaks. The width is that of the wrapped lines, unlike PreferredWidth.
TextMeasurer::Fit SdlTextSystem::FitAt(const Text& t, float wrapWidth) {
  Fit f;
  if (!ready_) return f;
  const Style style = StyleOf(t.text, t.font, t.fontSize, t.fontStyle, {});
  const auto layout = LayOut(t.text, style, FiniteOr(wrapWidth, 0));
  const float size = static_cast<float>(style.fontSize);
  const float spacing = std::clamp(FiniteOr(t.lineSpacing, 1), 0.0f, 100.0f);
  f.width = layout->widest * size;
  f.height = static_cast<float>(layout->lines.size()) * LineHeightEm(style) * size * spacing;
  f.cutWords = layout->cutWords;
  return f;
}

RenderedText SdlTextSystem::Render(const TextLayoutRequest& r) {
  // Resolved before the key is built, so naming the default language and leaving it empty share a
  // picture, and a changed default does not return an old one.
  const std::string& language = r.language.empty() ? defaultLanguage_ : r.language;
  std::string key(Capped(r.text));
  for (const std::string* s : {&r.font, &language}) {
    key.push_back('\0');
    key += *s;
  }
  // Whatever changes the pixels or the reported sizes must be in the key. A new request field that
  // affects drawing has to be added here, or stale pictures would be returned.
  AppendBytes(key, r.fontSize);
  AppendBytes(key, r.style);
  AppendBytes(key, r.alignment);
  AppendBytes(key, r.lineSpacing);
  AppendBytes(key, r.wrap);
  for (float v : {r.width, r.height, r.pixelScale, r.color.r, r.color.g, r.color.b, r.color.a}) AppendBytes(key, v);
  if (const RenderedText* hit = pictures_.Find(key)) {
    ++hits_;
    // The copy shares the picture with the cache, so its pixels must not be altered.
    return *hit;
  }
  ++misses_;
  RenderedText out = Rasterise(r, StyleOf(r.text, r.font, r.fontSize, r.style, language));
  const size_t cost = key.size() + sizeof(Picture) + (out.picture ? out.picture->rgba.size() : 0);
  pictures_.Put(key, out, cost);
  return out;
}

RenderedText SdlTextSystem::Rasterise(const TextLayoutRequest& r, const Style& style) {
  // The lower limit also keeps the division by scale below away from zero.
  const float scale = std::clamp(FiniteOr(r.pixelScale, 1), 0.01f, 64.0f);
  const float rectW = std::max(FiniteOr(r.width, 0), 0.0f), rectH = std::max(FiniteOr(r.height, 0), 0.0f);
  const int picW = PixelsWithin(rectW * scale, kMaxPictureSide);
  const int picH = PixelsWithin(rectH * scale, kMaxPictureSide);
  text::CoverageCanvas canvas(picW, picH);
  RenderedText out;
  if (!ready_ || style.fontSize <= 0) {
    // Even when nothing can be drawn the caller gets a transparent picture of the size asked for.
    out.picture = canvas.ToPicture(r.color);
    return out;
  }

  const auto layout = LayOut(r.text, style, r.wrap ? rectW : 0);
  const float spacing = std::clamp(FiniteOr(r.lineSpacing, 1), 0.0f, 100.0f);
  const float lineEm = LineHeightEm(style);
  const float size = static_cast<float>(style.fontSize);
  // The preferred width is that of unwrapped text, so a wrapped request needs a second layout,
  // often already cached.
  out.preferredWidth = (r.wrap && rectW > 0 ? LayOut(r.text, style, 0)->widest : layout->widest) * size;
  out.preferredHeight = static_cast<float>(layout->lines.size()) * lineEm * size * spacing;

  // Drawn at the pixel size rounded down, so a line laid out to fit its box still fits when drawn;
  // the line box follows the glyphs' real size.
  const int px = std::clamp(static_cast<int>(std::floor(size * scale + 1e-3f)), 1, kMaxFontPixels);
  LayoutShaper faces(*this, style, px);
  const text::Face* primary = faces.Primary();
  if (!primary) {
    out.picture = canvas.ToPicture(r.color);
    return out;
  }
  // A face whose letters reach past the primary face's line box above or below (the dots under
  // Arabic letters, Thai marks) draws into a margin that the picture has beyond the rectangle.
  int bleed = 0;
  for (const auto& line : layout->lines)
    for (const auto& run : line.runs)
      if (const text::Face* f = faces.FaceFor(run.slot))
        bleed = std::max({bleed, f->ascent - primary->ascent, f->descent - primary->descent});
  if (bleed > 0) {
    // Keeps the whole picture within the limit: with picH 4000 the margin is at most 48 on each
    // side.
    bleed = std::min(bleed, (kMaxPictureSide - picH) / 2);
    // Nothing has been drawn yet, so the canvas can simply be replaced by a taller one.
    canvas = text::CoverageCanvas(picW, picH + 2 * bleed);
    out.bleed = static_cast<float>(bleed) / scale;
  }
  const float box = lineEm * static_cast<float>(px);
  const float advance = box * spacing;
  const float block = advance * static_cast<float>(layout->lines.size());
  const VAlign valign = VerticalOf(r.alignment);
  const HAlign halign = HorizontalOf(r.alignment);
  // Negative when the text is taller than the picture: with picH 100 and a block of 130, middle
  // gives -15 and bottom -30, and the overflow is cut off.
  const float top = valign == VAlign::Top      ? 0.0f
                    : valign == VAlign::Bottom ? static_cast<float>(picH) - block
                                               : (static_cast<float>(picH) - block) / 2;

  // Pieces are measured and collected first because centring and right alignment need the full
  // line width before anything is drawn.
  struct Piece {
    const text::Face* face;
    text::TtfRun run;
    int width;
  };
  for (size_t k = 0; k < layout->lines.size(); ++k) {
    // Extra spacing is split above and below the line: a box of 24 at spacing 1.5 advances by 36
    // and leaves 6 on top. Each baseline is rounded from the exact position, so rounding errors do
    // not add up down the text.
    const int baseline = bleed + static_cast<int>(std::lround(top + advance * static_cast<float>(k) +
                                                              (advance - box) / 2 + primary->ascent));
    // Lines wholly outside the picture are not drawn (glyphs may reach a little past the box).
    if (baseline - 2 * primary->ascent > picH + 2 * bleed || baseline + 2 * primary->descent < 0) continue;
    std::vector<Piece> pieces;
    int lineWidth = 0;
    for (const auto& run : layout->lines[k].runs) {
      const text::Face* face = faces.FaceFor(run.slot);
      // A slot without a font draws nothing and takes no width.
      if (!face) continue;
      for (std::u32string_view chunk : Chunks(run.text)) {
        Piece p{face, text::PrepareRun(run.slot, chunk), 0};
        p.width = text::MeasureRun(*face, p.run);
        lineWidth += p.width;
        pieces.push_back(std::move(p));
      }
    }
    // A line wider than the picture starts left of it: 140 pixels in 100 give -20 centred and -40
    // right-aligned.
    int x = halign == HAlign::Left    ? 0
            : halign == HAlign::Right ? picW - lineWidth
                                      : static_cast<int>(std::lround((picW - lineWidth) / 2.0));
    for (const Piece& p : pieces) {
      // A piece outside the picture is not rendered, but x still moves past it so that the next
      // one lands in its place.
      if (x < picW && x + p.width > 0) {
        int raisedBy = 0;
        if (SDL_Surface* s = text::RenderRun(*p.face, p.run, &raisedBy)) {
          // Each face hangs from the shared baseline by its own ascent, so runs in different fonts
          // line up. raisedBy lifts the surface further.
          canvas.Draw(s, x, baseline - p.face->ascent - raisedBy);
          SDL_FreeSurface(s);
        }
      }
      x += p.width;
    }
  }
  out.picture = canvas.ToPicture(r.color);
  return out;
}

// Reports the layout Render would use without drawing it. Widths come from the layout size, so
// they can differ slightly from the drawn pixels.
TextLayoutInfo SdlTextSystem::Inspect(const TextLayoutRequest& r) {
  TextLayoutInfo info;
  if (!ready_) return info;
  const Style style = StyleOf(r.text, r.font, r.fontSize, r.style, r.language);
  const float width = std::max(FiniteOr(r.width, 0), 0.0f);
  const auto layout = LayOut(r.text, style, r.wrap ? width : 0);
  const float size = static_cast<float>(style.fontSize);
  info.missing = layout->missing;
  info.preferredWidth = LayOut(r.text, style, 0)->widest * size;
  info.preferredHeight = static_cast<float>(layout->lines.size()) * LineHeightEm(style) * size *
                         std::clamp(FiniteOr(r.lineSpacing, 1), 0.0f, 100.0f);
  for (const auto& line : layout->lines) {
    TextLineInfo l;
    l.width = line.width * size;
    for (const auto& run : line.runs) {
      TextRunInfo ri;
      ri.text = text::EncodeUtf8(run.text);
      ri.width = run.width * size;
      // The same question LayoutShaper asks, so this is the file the run is drawn with. If none is
      // found, the file fields keep their defaults.
      if (const text::FontFile* f = catalog_.Find(run.slot, style.family, style.fontStyle, style.cjk)) {
        ri.fontFile = f->path;
        ri.faceIndex = f->faceIndex;
      }
      l.runs.push_back(std::move(ri));
    }
    info.lines.push_back(std::move(l));
  }
  return info;
}

// Open faces, the font files found and the hit and miss counts are kept.
void SdlTextSystem::ClearCaches() {
  runWidths_.clear();
  layouts_.Clear();
  pictures_.Clear();
}

SdlTextSystem::Stats SdlTextSystem::stats() const {
  // Hits and misses count Render calls only.
  return Stats{hits_, misses_, pictures_.used(), pictures_.size()};
}

}  // namespace eng
