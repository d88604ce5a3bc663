#include "platform/text/ttf_run.h"

#include <SDL2/SDL_ttf.h>
#include <fribidi.h>

#include "platform/text/char_class.h"
#include "platform/text/utf8.h"

namespace eng::text {

namespace {

const char* LatinSlotScript(std::u32string_view run) {
  for (char32_t cp : run) {
    if (ScriptOf(cp) != Script::Latin) continue;
    if ((cp >= 0x0370 && cp <= 0x03FF) || (cp >= 0x1F00 && cp <= 0x1FFF)) return "Grek";
    if (cp >= 0x0400 && cp <= 0x052F) return "Cyrl";
    return "Latn";
  }
  return "Latn";
}

const char* CjkScript(std::u32string_view run) {
  for (char32_t cp : run)
    if (ScriptOf(cp) == Script::Hangul) return "Hang";
  return "Hani";
}

// Visual order back to logical for a right-to-left run: clusters reversed, each cluster (a
// letter and the marks after it) kept in its own order. Brackets were mirrored for the visual
// order already and HarfBuzz mirrors them again in right-to-left text, so they are swapped back.
std::u32string ToLogicalRightToLeft(std::u32string_view visual) {
  std::u32string logical;
  logical.reserve(visual.size());
  size_t end = visual.size();
  while (end > 0) {
    size_t start = end - 1;
    while (start > 0 && IsMark(visual[start])) --start;
    for (size_t i = start; i < end; ++i) {
      FriBidiChar mirrored = visual[i];
      logical.push_back(fribidi_get_mirror_char(visual[i], &mirrored) ? mirrored : visual[i]);
    }
    end = start;
  }
  return logical;
}

void Configure(const Face& face, const TtfRun& run) {
  TTF_SetFontScriptName(face.font, run.script);
  TTF_SetFontDirection(face.font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

bool RowHasInk(const SDL_Surface* s, int y) {
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
  for (int x = 0; x < s->w; ++x)
    if (row[x] >> 24) return true;
  return false;
}

}  // namespace

TtfRun PrepareRun(FontSlot slot, std::u32string_view run) {
  TtfRun out;
  switch (slot) {
    case FontSlot::Latin: out.script = LatinSlotScript(run); break;
    case FontSlot::Cjk: out.script = CjkScript(run); break;
    case FontSlot::Thai: out.script = "Thai"; break;
    case FontSlot::Arabic: out.script = "Arab"; out.rightToLeft = true; break;
    case FontSlot::Symbols:
    case FontSlot::Symbols2:
    case FontSlot::Emoji: out.script = "Zyyy"; break;
  }
  out.utf8 = out.rightToLeft ? EncodeUtf8(ToLogicalRightToLeft(run)) : EncodeUtf8(run);
  return out;
}

int MeasureRun(const Face& face, const TtfRun& run) {
  if (run.utf8.empty() || !face.font) return 0;
  Configure(face, run);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face.font, run.utf8.c_str(), &w, &h) != 0) return 0;
  return w;
}

SDL_Surface* RenderRun(const Face& face, const TtfRun& run, int* raisedBy) {
  *raisedBy = 0;
  if (run.utf8.empty() || !face.font) return nullptr;
  Configure(face, run);
  SDL_Surface* s = TTF_RenderUTF8_Blended(face.font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!converted) return nullptr;
    s = converted;
  }
  // SDL_ttf makes the picture taller when glyphs stick out of the face's height; when they stick
  // out at the top (ink on the first row, none on the last) the baseline moved down by the extra.
  const int extra = s->h - TTF_FontHeight(face.font);
  if (extra > 0 && SDL_LockSurface(s) == 0) {
    const bool top = RowHasInk(s, 0), bottom = RowHasInk(s, s->h - 1);
    if (top && !bottom) *raisedBy = extra;
    else if (top && bottom) *raisedBy = extra / 2;
    SDL_UnlockSurface(s);
  }
  return s;
}

}  // namespace eng::text
