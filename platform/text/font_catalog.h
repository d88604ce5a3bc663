#pragma once
// Finds the font files for each script through fontconfig: Noto Sans for Latin, Greek and
// Cyrillic, Noto Sans CJK (SC, TC, JP, KR faces of one .ttc), Noto Sans Thai, Noto Sans Arabic and
// the Noto symbol fonts, then Symbola for emoji (monochrome outlines, so they scale like any text;
// a colour emoji font's bitmap strikes would not). A style the family lacks (say Thai italic) is
// found as the nearest face and marked for SDL_ttf to synthesise.
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/ui/widgets.h"

struct _FcConfig;

namespace eng::text {

// Which kind of font draws a run. The CJK slot's face depends on the text's language.
// Emoji is the last resort for pictographs no other font draws.
enum class FontSlot { Latin, Cjk, Thai, Arabic, Symbols, Symbols2, Emoji };
constexpr int kFontSlotCount = 7;

enum class CjkVariant { SC, TC, JP, KR };
// "Japanese" → JP, "Korean" → KR, "ChineseTraditional" → TC, "ChineseSimplified" → SC; any other
// language: none (the text itself decides, see the layout).
std::optional<CjkVariant> CjkVariantForLanguage(const std::string& language);

struct FontFile {
  std::string path;
  int faceIndex = 0;         // the face inside a collection (.ttc)
  bool synthBold = false;    // the family has no bold face: SDL_ttf emboldens
  bool synthItalic = false;  // the family has no italic face: SDL_ttf slants
  bool operator==(const FontFile&) const = default;
};

class FontCatalog {
 public:
  FontCatalog();
  ~FontCatalog();
  FontCatalog(const FontCatalog&) = delete;
  FontCatalog& operator=(const FontCatalog&) = delete;

  // The file for a slot in a style. `latinFamily` is the text's font key: "sans" (Noto Sans),
  // "serif" (Noto Serif), "mono" (Noto Sans Mono) or a fontconfig family name; a family that is
  // not installed falls back to Noto Sans. Null when nothing suitable is installed.
  const FontFile* Find(FontSlot slot, const std::string& latinFamily, FontStyle style, CjkVariant cjk);

 private:
  // By family, or by language (lang not null) with `probe` among its characters.
  std::optional<FontFile> Lookup(const std::string& family, const char* lang, char32_t probe, bool bold,
                                 bool italic) const;
  _FcConfig* config_ = nullptr;
  std::map<std::tuple<int, std::string, int, int>, std::optional<FontFile>> found_;
};

}  // namespace eng::text
