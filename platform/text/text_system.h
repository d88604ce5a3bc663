#pragma once
// Text: fonts per script found through fontconfig, laid out and rasterised with SDL2_ttf, cached
// until the text or its style changes. Also measures texts for the UI (preferred sizes).
#include <memory>
#include <string>

#include "platform/core/picture.h"
#include "platform/ui/widgets.h"

namespace eng {

struct TextLayoutRequest {
  std::string text;  // UTF-8
  std::string font = "sans";
  int fontSize = 14;  // canvas units
  FontStyle style = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  float lineSpacing = 1;
  bool wrap = true;
  float width = 0, height = 0;  // the rectangle in canvas units (width 0: no wrapping)
  float pixelScale = 1;         // screen pixels per canvas unit
  Color color = Color::White();
  // The language the text is in ("Japanese", "ChineseTraditional", ...): Han characters are drawn
  // in that locale's forms. Empty: the text system's default language.
  std::string language;
};

struct RenderedText {
  // The rectangle (width × height × pixelScale), text placed by alignment; taller by `bleed`
  // above and below where letters of the text reach past their line box.
  std::shared_ptr<Picture> picture;
  float bleed = 0;  // canvas units
  float preferredWidth = 0, preferredHeight = 0;
};

class TextSystem : public TextMeasurer {
 public:
  virtual ~TextSystem() = default;
  virtual RenderedText Render(const TextLayoutRequest& r) = 0;
  // The language of requests that name none and of the Text components measured (they carry no
  // language of their own). The text catalogue sets it when it applies a language.
  virtual void SetDefaultLanguage(const std::string& language) { (void)language; }
};

// Arabic for a left-to-right renderer: letters joined into their contextual presentation forms and
// the text reversed into visual order. keepDiacritics keeps the harakat; arabicDigits turns 0-9
// into Arabic-Indic digits.
std::string ShapeArabic(const std::string& utf8, bool keepDiacritics, bool arabicDigits);

}  // namespace eng
