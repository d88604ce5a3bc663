#pragma once
// The text system on SDL2_ttf (with its HarfBuzz shaping) and fontconfig.
//
// Layout is done once per text in em at a fixed measuring size and is independent of the pixel
// scale, so a text wraps the same way at every window size and its preferred size is exact;
// rasterising happens at round(fontSize × pixelScale) pixels, so it is sharp at any size. Lines
// are (ascent + descent) of the Latin face tall, times the line spacing, the extra (or missing)
// room split above and below each line; other scripts' fonts sit on the same baseline, as with a
// fallback font. The picture covers exactly the rectangle: text that does not fit is placed by the
// alignment all the same and cut at the picture's edges.
//
// Everything that changes a picture is in its cache key (text, font, size, style, alignment, line
// spacing, wrapping, rectangle, pixel scale, colour, language); pictures stay cached, least recently
// used dropped past a memory budget. Equal requests share one Picture: do not change its pixels.
// Bounds for texts from players and the network: the first 10000 characters are laid out, a
// picture side is at most 4096 pixels and glyphs at most 256 pixels tall.
// Single-threaded, like the engine.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/face_cache.h"
#include "platform/text/font_catalog.h"
#include "platform/text/lru_cache.h"
#include "platform/text/text_layout.h"
#include "platform/text/text_system.h"

namespace eng {

// What a text was laid out into, for tools and tests.
struct TextRunInfo {
  std::string text;  // UTF-8, as drawn
  std::string fontFile;
  int faceIndex = 0;
  float width = 0;  // canvas units
};
struct TextLineInfo {
  std::vector<TextRunInfo> runs;
  float width = 0;  // canvas units
};
struct TextLayoutInfo {
  std::vector<TextLineInfo> lines;
  std::u32string missing;  // characters no installed font has
  float preferredWidth = 0, preferredHeight = 0;
};

class SdlTextSystem : public TextSystem {
 public:
  struct Options {
    size_t pictureCacheBytes = 64u << 20;
  };
  SdlTextSystem() : SdlTextSystem(Options{}) {}
  explicit SdlTextSystem(Options options);
  ~SdlTextSystem() override;
  SdlTextSystem(const SdlTextSystem&) = delete;
  SdlTextSystem& operator=(const SdlTextSystem&) = delete;

  // False when SDL_ttf could not start or no Latin font is installed; it then draws nothing and
  // measures 0.
  bool ready() const { return ready_; }

  RenderedText Render(const TextLayoutRequest& r) override;
  float PreferredWidth(const Text& t) override;
  float PreferredHeight(const Text& t, float wrapWidth) override;
  Fit FitAt(const Text& t, float wrapWidth) override;
  void SetDefaultLanguage(const std::string& language) override { defaultLanguage_ = language; }

  // The lines and runs a request is laid out into (at its rectangle's width when it wraps).
  TextLayoutInfo Inspect(const TextLayoutRequest& r);

  struct Stats {
    uint64_t pictureHits = 0, pictureMisses = 0;
    size_t pictureBytes = 0, pictures = 0;
  };
  Stats stats() const;
  // Forgets every cached layout, measurement and picture (open faces stay).
  void ClearCaches();

 private:
  struct Style;
  class LayoutShaper;
  Style StyleOf(const std::string& text, const std::string& font, int fontSize, FontStyle fontStyle,
                const std::string& language) const;
  std::shared_ptr<const text::TextLayout> LayOut(const std::string& utf8, const Style& style, float wrapWidth);
  float LineHeightEm(const Style& style);
  RenderedText Rasterise(const TextLayoutRequest& r, const Style& style);

  text::TtfLibrary ttf_;
  text::FontCatalog catalog_;
  text::FaceCache faces_;
  bool ready_ = false;
  std::string defaultLanguage_;
  std::unordered_map<std::string, float> runWidths_;  // face id + run → em
  text::LineBreaker breaks_;
  text::LruCache<std::shared_ptr<const text::TextLayout>> layouts_;
  text::LruCache<RenderedText> pictures_;
  uint64_t hits_ = 0, misses_ = 0;
};

}  // namespace eng
