#pragma once
// Draws one frame's UI tree with a Painter: images (stretched, nine-sliced or shown whole), plain
// rectangles, texts through the text system, shadows behind their element, the clips of masks and
// scroll views, and the caret of the focused text field.
#include "platform/draw/painter.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/widgets.h"

namespace eng {

class TextSystem;

// Where the blinking caret of the focused field goes: after `caret` bytes of the text shown by `text`.
struct CaretMark {
  const Text* text = nullptr;
  size_t caret = 0;
};

struct UiPaintContext {
  Painter* painter = nullptr;
  TextSystem* texts = nullptr;  // none: texts are not drawn
  CaretMark caret;              // caret.text null: no caret this frame
};

void PaintUi(const UiTree& tree, const UiPaintContext& ctx);

// The part of a sprite's picture it shows, in picture pixels from the top-left corner (the sprite's
// own rectangle counts from the lower-left corner).
Rect SpriteSource(const Sprite& sprite);
// The rectangle a picture of the given aspect (width / height) takes when shown whole and centred.
Rect FitAspect(Rect r, float aspect);
// Where the caret stands in the text's own rectangle: a thin rectangle after the first `caret`
// bytes, for the text's alignment (measured line by line; wrapped lines are not followed).
Rect CaretRect(const Text& text, Rect local, size_t caret, TextMeasurer* measurer);

}  // namespace eng
