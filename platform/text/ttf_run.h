#pragma once
// Handing one run (one font, one script) to SDL_ttf's HarfBuzz shaping: the script it is in, and
// for Arabic the direction. Shaped Arabic arrives in visual order; it is handed over as
// right-to-left text in logical order (clusters reversed back, marks after their letters) so that
// the font's right-to-left positioning (mark anchors, joins) applies, and comes out in the same
// visual order.
#include <string>
#include <string_view>

#include "platform/text/face_cache.h"
#include "platform/text/font_catalog.h"

struct SDL_Surface;

namespace eng::text {

struct TtfRun {
  std::string utf8;
  const char* script = "Zyyy";  // ISO 15924
  bool rightToLeft = false;
};

TtfRun PrepareRun(FontSlot slot, std::u32string_view run);
// Advance width in pixels; 0 for an empty run or on failure.
int MeasureRun(const Face& face, const TtfRun& run);
// A white ARGB8888 picture of the run (alpha is coverage), SDL_ttf's baseline at face.ascent plus
// *raisedBy (how far glyphs reaching over the ascent pushed it down). Null for an empty run.
SDL_Surface* RenderRun(const Face& face, const TtfRun& run, int* raisedBy);

}  // namespace eng::text
