#pragma once
// A scroll view's content kept inside its view, and the glide after a drag. The content rests
// against the view's top (and left) edge and moves up to the point where its bottom (right) edge
// meets the view's: for top-anchored content, anchoredPosition.y runs from 0 to
// contentHeight − viewHeight. Content smaller than the view stays at the top. No elastic overshoot.
#include "platform/ui/widgets.h"

namespace eng {

// The content's parent-space move that brings it back inside the view (zero when it is inside), on
// the axes the scroll view moves.
Vec2 ContentOverflow(const ScrollRect& scroll);
// Moves the content back inside; returns the move made.
Vec2 ClampContent(ScrollRect& scroll);
// One frame of glide after a drag: moves by the velocity, slows it by decelerationRate per second,
// stops it at an edge or below one unit per second. Returns whether it still moves.
bool GlideStep(ScrollRect& scroll, float dt);

}  // namespace eng
