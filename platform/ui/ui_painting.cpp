/*
 * Walks a built UiTree in list order and turns each element in view into painter calls: effect
 * copies first, then the image or text, then the caret if that text carries it. Shapes stay
 * rectangles in the element's own space until UiTree::QuadOf maps them to painter pixels through
 * toPainter. PaintUi keeps a stack of subtree ends so that clips open and close in step with the
 * hierarchy. The elements point at live widgets, so the tree must be freshly built when it is
 * painted.
 */
#include "platform/ui/ui_painting.h"

#include <algorithm>
#include <vector>

#include "platform/text/text_system.h"

namespace eng {

namespace {

bool Visible(Color c) { return c.a > 0; }

// The alphas multiply so that effects fade with their graphic: an effect at 0.5 behind a graphic
// at 0.5 is drawn at 0.25.
Color EffectTint(Color effect, Color graphic) { return {effect.r, effect.g, effect.b, effect.a * graphic.a}; }

// What lies behind an element, in drawing order: its shadow, then its outline's eight copies.
template <typename DrawAt>
void DrawEffects(const UiElement& e, Color graphic, DrawAt drawAt) {
  if (e.shadow) drawAt(e.shadow->effectDistance, EffectTint(e.shadow->effectColor, graphic));
  if (e.outline) {
    const Vec2 d = e.outline->effectDistance;
    const Color tint = EffectTint(e.outline->effectColor, graphic);
    // Both signs of each distance are used, so the sign of effectDistance makes no difference
    // here. The middle step is left out because the graphic itself is drawn there afterwards.
    for (int y = -1; y <= 1; ++y)
      for (int x = -1; x <= 1; ++x)
        if (x != 0 || y != 0) drawAt(Vec2{d.x * x, d.y * y}, tint);
  }
}

void DrawSliced(Painter& p, const std::shared_ptr<const Picture>& pic, const Sprite& sprite, const Affine2& m, Rect r,
                Color tint) {
  Rect src = SpriteSource(sprite);
  // A border of N picture pixels is N canvas units wide at 100 pixels per unit (the usual sprite), half
  // that for a picture drawn at twice its display size (200 per unit); on screen it grows with the
  // canvas scale like everything else.
  float L = std::clamp(sprite.border[0], 0.0f, src.width), B = std::clamp(sprite.border[1], 0.0f, src.height);
  // The right and top borders only get what the left and bottom ones leave: in a source 10 wide,
  // borders of 8 and 6 become 8 and 2. This also keeps the upper limit of the clamp from going
  // negative.
  float R = std::clamp(sprite.border[2], 0.0f, src.width - L), T = std::clamp(sprite.border[3], 0.0f, src.height - B);
  const float k = sprite.pixelsPerUnit > 0 ? 100 / sprite.pixelsPerUnit : 1;
  float l = L * k, b = B * k, rr = R * k, t = T * k;
  // A rectangle smaller than its borders shrinks them in proportion.
  if (l + rr > r.width && l + rr > 0) {
    // With l 30, rr 10 and a width of 20, f is 0.5: the borders become 15 and 5 and the middle
    // column vanishes.
    float f = r.width / (l + rr);
    l *= f;
    rr *= f;
  }
  if (b + t > r.height && b + t > 0) {
    float f = r.height / (b + t);
    b *= f;
    t *= f;
  }
  const float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
  const float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};  // bottom to top
  const float sx[4] = {src.x, src.x + L, src.x + src.width - R, src.x + src.width};
  // Source rows run top to bottom: the bottom band of the rectangle is the last rows of the source.
  const float sy[4] = {src.y + src.height, src.y + src.height - B, src.y + T, src.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // sy falls as j grows, so the upper edge of a band is sy[j + 1]. With a source 100 high, B
      // 10 and T 20, sy is 100, 90, 20, 0 and the bottom band reads rows 90 to 100.
      Rect from{sx[i], sy[j + 1], sx[i + 1] - sx[i], sy[j] - sy[j + 1]};
      // A side without a border gives an empty band, and so does a middle squeezed out by the
      // borders.
      if (cell.width <= 0 || cell.height <= 0 || from.width <= 0 || from.height <= 0) continue;
      p.DrawSharedPicture(pic, from, UiTree::QuadOf(m, cell), tint);
    }
}

void DrawImage(Painter& p, const Image& img, const Affine2& m, Rect r, Color tint) {
  const Sprite* sprite = img.sprite.get();
  std::shared_ptr<const Picture> pic = sprite ? sprite->picture : nullptr;
  // An image without a usable picture is a plain rectangle in its colour.
  if (!pic || pic->width <= 0 || pic->height <= 0) {
    p.FillQuad(UiTree::QuadOf(m, r), tint);
    return;
  }
  const float* bd = sprite->border;
  // A sliced image without borders falls through to the plain path, where preserveAspect counts;
  // with borders, preserveAspect is ignored.
  bool hasBorder = bd[0] > 0 || bd[1] > 0 || bd[2] > 0 || bd[3] > 0;
  if (img.type == Image::Type::Sliced && hasBorder) {
    DrawSliced(p, pic, *sprite, m, r, tint);
    return;
  }
  Rect src = SpriteSource(*sprite);
  if (src.width <= 0 || src.height <= 0) return;
  if (img.preserveAspect) r = FitAspect(r, src.width / src.height);
  p.DrawSharedPicture(pic, src, UiTree::QuadOf(m, r), tint);
}

TextLayoutRequest RequestFor(const Text& t, Rect r, float pixelScale) {
  TextLayoutRequest q;
  q.text = t.text;
  q.font = t.font;
  q.fontSize = t.fontSize;
  q.style = t.fontStyle;
  q.alignment = t.alignment;
  q.lineSpacing = t.lineSpacing;
  q.wrap = t.wrap;
  // Only the size of the box is passed, not its place, so a text that moves without resizing makes
  // the same request.
  q.width = r.width;
  q.height = r.height;
  q.pixelScale = pixelScale;
  q.color = Color::White();  // tinted when drawn, so a fade reuses the same rendered picture
  return q;
}

void DrawTextPicture(Painter& p, const std::shared_ptr<const Picture>& pic, float bleed, const Affine2& m, Rect r,
                     Color tint) {
  if (!pic || pic->width <= 0 || pic->height <= 0) return;
  // The picture reaches beyond the box by the bleed at both top and bottom: a box from 0 to 40
  // with a bleed of 3 is drawn from -3 to 43.
  r.y -= bleed;
  r.height += 2 * bleed;
  p.DrawSharedPicture(pic, Rect{}, UiTree::QuadOf(m, r), tint);
}

void DrawElement(const UiTree& tree, const UiElement& e, const UiPaintContext& ctx) {
  Painter& p = *ctx.painter;
  const Graphic* g = e.graphic;
  if (auto* img = dynamic_cast<const Image*>(g)) {
    // The effects need no test of their own, since their alpha is multiplied by this one.
    if (Visible(img->color))
      DrawEffects(e, img->color, [&](Vec2 by, Color tint) {
        // The offset is applied before toPainter, so it is in the element's own units and turns
        // and scales with it: at scale 2, an unrotated (1, -1) lands 2 pixels right and 2 down.
        DrawImage(p, *img, e.toPainter * Affine2::Translation(by), e.local, tint);
      });
    if (Visible(img->color)) DrawImage(p, *img, e.toPainter, e.local, img->color);
  } else if (auto* txt = dynamic_cast<const Text*>(g)) {
    if (ctx.texts && !txt->text.empty() && Visible(txt->color) && e.local.width > 0 && e.local.height > 0) {
      float scale = tree.canvases()[e.canvas].frame.scale;
      // One rendering serves the text and all its effects, up to ten draws with both a shadow and
      // an outline.
      RenderedText out = ctx.texts->Render(RequestFor(*txt, e.local, scale));
      if (out.picture) {
        DrawEffects(e, txt->color, [&](Vec2 by, Color tint) {
          DrawTextPicture(p, out.picture, out.bleed, e.toPainter * Affine2::Translation(by), e.local, tint);
        });
        DrawTextPicture(p, out.picture, out.bleed, e.toPainter, e.local, txt->color);
      }
    }
  }
  // Kept apart from the text branch so that an empty or fully transparent text can still show its
  // caret.
  if (ctx.caret.text && g == ctx.caret.text) {
    Rect c = CaretRect(*ctx.caret.text, e.local, ctx.caret.caret, ctx.texts);
    Color col = ctx.caret.text->color;
    // A transparent text gets an opaque caret; any other alpha is kept.
    col.a = col.a > 0 ? col.a : 1;
    p.FillQuad(UiTree::QuadOf(e.toPainter, c), col);
  }
}

// Touching edges count, so a box of zero width inside the view still reaches DrawElement and can
// show a caret.
bool Overlaps(Rect a, Rect b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

}  // namespace

// In a picture 100 high, a rect at y 10 and 30 tall starts 60 rows from the top. A rect without
// area means the whole picture.
Rect SpriteSource(const Sprite& s) {
  if (!s.picture) return {};
  // A sprite's rectangle counts from the picture's lower-left corner, as world sprites read it.
  if (s.rect.width > 0 && s.rect.height > 0) return {s.rect.x, s.picture->height - s.rect.y - s.rect.height, s.rect.width, s.rect.height};
  return {0, 0, static_cast<float>(s.picture->width), static_cast<float>(s.picture->height)};
}

// A 200 by 100 rectangle becomes 100 by 100, moved right by 50, for aspect 1, and 200 by 50, moved
// up by 25, for aspect 4. Sizes or aspects that are not positive return the rectangle unchanged.
Rect FitAspect(Rect r, float aspect) {
  if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    return {r.x + (r.width - w) / 2, r.y, w, r.height};
  }
  float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

Rect CaretRect(const Text& text, Rect local, size_t caret, TextMeasurer* measurer) {
  const std::string& s = text.text;
  caret = std::min(caret, s.size());
  size_t newline = caret == 0 ? std::string::npos : s.rfind('\n', caret - 1);
  size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
  size_t lineEnd = s.find('\n', caret);
  if (lineEnd == std::string::npos) lineEnd = s.size();
  int lineIndex = static_cast<int>(std::count(s.begin(), s.begin() + static_cast<long>(lineStart), '\n'));
  int lines = static_cast<int>(std::count(s.begin(), s.end(), '\n')) + 1;

  Text probe = text;  // measured without wrapping: one line at a time
  probe.wrap = false;
  auto width = [&](size_t from, size_t to) {
    // Without a measurer each width is 0 and the caret stands where the alignment puts an empty
    // line.
    if (!measurer || to <= from) return 0.0f;
    probe.text = s.substr(from, to - from);
    return measurer->PreferredWidth(probe);
  };
  float lineHeight = text.fontSize * 1.2f * (text.lineSpacing > 0 ? text.lineSpacing : 1);
  if (measurer) {
    // A fixed sample gives a line height even when the text is empty; the estimate above stays if
    // there is no measurer or it returns nothing useful.
    probe.text = "Ag";
    float h = measurer->PreferredHeight(probe, 0);
    if (h > 0) lineHeight = h * (text.lineSpacing > 0 ? text.lineSpacing : 1);
  }
  float before = width(lineStart, caret), whole = width(lineStart, lineEnd);
  int a = static_cast<int>(text.alignment);
  int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  float x0 = column == 0 ? local.x : column == 1 ? local.x + (local.width - whole) / 2 : local.x + local.width - whole;
  float block = lineHeight * lines;
  // y grows upwards here and top is the upper edge of the block of lines. For middle alignment, a
  // box 100 high at y 0 with two lines of 20 gives top 70, so a caret on the second line spans 30
  // to 50.
  float top = row == 0 ? local.y + local.height
              : row == 1 ? local.y + (local.height + block) / 2
                         : local.y + block;
  float caretWidth = std::max(1.0f, text.fontSize / 12.0f);
  return {x0 + before, top - lineHeight * (lineIndex + 1), caretWidth, lineHeight};
}

void PaintUi(const UiTree& tree, const UiPaintContext& ctx) {
  if (!ctx.painter) return;
  Painter& p = *ctx.painter;
  const Rect screen{0, 0, static_cast<float>(p.width()), static_cast<float>(p.height())};
  const auto& elements = tree.elements();
  std::vector<int> open;  // end index of every clip pushed and not yet popped
  for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
    // An end index is one past the last descendant. Inner subtrees end no later than outer ones,
    // so the back of the stack is due first, and several clips may close at the same element.
    while (!open.empty() && open.back() <= i) {
      p.PopClip();
      open.pop_back();
    }
    const UiElement& e = elements[i];
    // This view only decides whether to draw; the cutting is done by the clips pushed on the
    // painter.
    Rect view = e.clip >= 0 ? UiTree::Intersect(tree.clips()[e.clip], screen) : screen;
    bool shown = Overlaps(UiTree::BoundsOf(UiTree::QuadOf(e.toPainter, e.local)), view);
    if (shown && e.graphic) DrawElement(tree, e, ctx);
    // Pushed after the element's own graphic is drawn, so the clip affects its descendants only.
    // An end of i + 1 means there are none.
    if (e.clipsChildren && e.end > i + 1) {
      Rect own = UiTree::BoundsOf(UiTree::QuadOf(e.toPainter, e.local));
      p.PushClip(own);
      open.push_back(e.end);
    }
  }
  // Subtrees that reach the end of the list are not closed inside the loop, and their clips would
  // otherwise stay on the painter.
  while (!open.empty()) {
    p.PopClip();
    open.pop_back();
  }
}

}  // namespace eng
