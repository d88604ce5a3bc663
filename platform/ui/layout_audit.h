#pragma once
// Looks at the screen as a player sees it and lists what is wrong with its layout: a text cut off by
// its box, two texts running into each other, a text partly hidden under a picture, a text too small
// to read, something off the screen or cut by a clipping parent, something over a card's frame line
// (ContentFrame). Only what can be seen counts: whatever lies under a layer that covers the whole
// screen (a dimmed backdrop, a loading cover) or wholly under a picture is left out.
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace eng {

class Engine;

struct LayoutFinding {
  // "overflow": the text needs more room than its box (lines cut off, a word cut apart);
  // "overlap": two texts cross; "covered": a picture drawn later hides part of a text;
  // "small": the glyphs are under the smallest readable size; "offscreen": it reaches past the
  // screen; "clipped": a clipping parent cuts it; "frame": it crosses its card's frame line.
  std::string kind;
  std::string element;  // the element's path from its canvas: "canvas/OptionContainer/…/soundLabel"
  std::string other;    // the second element of an overlap or a cover, else empty
  std::string text;     // the text concerned, else empty
  std::string detail;   // what was measured, in screen pixels
};

struct LayoutAuditOptions {
  float minTextPixels = 11;  // glyph height (the font size on the screen) a text must reach
  float slackPixels = 1;     // what a text may pass its box, or a shape another, before it counts
};

// The screen as the engine's UI shows it now (its current screen size), through the engine's
// TextMeasurer.
std::vector<LayoutFinding> AuditLayout(Engine& engine, const LayoutAuditOptions& options = {});
// One line for people: "overlap canvas/a/b with canvas/c: 'Wood' (3 x 9 px)".
std::string Describe(const LayoutFinding& f);

}  // namespace eng
