#include "platform/ui/layout_audit.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/core/engine.h"
#include "platform/ui/content_frame.h"
#include "platform/ui/ui_painting.h"
#include "platform/ui/ui_tree.h"

namespace eng {

namespace {

// A picture at least this opaque hides what lies under it.
constexpr float kOpaque = 0.5f;
// Graphics fainter than this are not seen at all.
constexpr float kFaint = 0.05f;

float Area(Rect r) { return r.width > 0 && r.height > 0 ? r.width * r.height : 0; }

bool Contains(Rect outer, Rect inner, float slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack && inner.y + inner.height <= outer.y + outer.height + slack;
}

// Two shapes cross when they share more than a sliver `slack` pixels deep both ways.
bool Cross(Rect a, Rect b, float slack) {
  Rect i = UiTree::Intersect(a, b);
  return i.width > slack && i.height > slack;
}

std::string Pixels(Rect r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.0f x %.0f px at (%.0f, %.0f)", r.width, r.height, r.x, r.y);
  return buf;
}

std::string PathOf(const GameObject* o) {
  std::string path = o->name;
  for (const Transform* p = o->transform().parent(); p; p = p->parent()) path = p->gameObject()->name + "/" + path;
  return path;
}

// What one shown element puts on the screen.
struct Shape {
  int index = 0;  // in the tree's drawing order
  const UiElement* e = nullptr;
  const Text* text = nullptr;    // a text, else a picture
  const Image* image = nullptr;
  Rect rect;     // painter pixels: a text's lines as laid out, a picture's drawn rectangle
  Rect visible;  // the part its clips let through
  bool hidden = false;  // wholly under a later picture
};

class Audit {
 public:
  Audit(Engine& engine, const LayoutAuditOptions& o) : o_(o), measurer_(engine.service<TextMeasurer>()) {
    screen_ = {0, 0, static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight())};
    tree_.Build(engine, {screen_.width, screen_.height});
  }

  std::vector<LayoutFinding> Run() {
    const int first = FirstInFront();
    const auto& els = tree_.elements();
    for (int i = first; i < static_cast<int>(els.size()); ++i) AddShape(i);
    MarkHidden();
    for (Shape& s : shapes_) {
      if (s.hidden) continue;
      if (s.text) CheckText(s);
      CheckPlace(s);
    }
    CheckOverlaps();
    return std::move(out_);
  }

 private:
  // Everything drawn before the last opaque layer that covers the whole screen is out of sight.
  int FirstInFront() const {
    const auto& els = tree_.elements();
    for (int i = static_cast<int>(els.size()) - 1; i >= 0; --i) {
      const auto* img = dynamic_cast<const Image*>(els[i].graphic);
      if (!img || img->color.a < kOpaque) continue;
      if (Contains(Clipped(els[i], Bounds(els[i], els[i].local)), screen_, o_.slackPixels)) return i;
    }
    return 0;
  }

  Rect Bounds(const UiElement& e, Rect local) const { return UiTree::BoundsOf(UiTree::QuadOf(e.toPainter, local)); }
  Rect Clipped(const UiElement& e, Rect r) const {
    return e.clip >= 0 ? UiTree::Intersect(r, tree_.clips()[e.clip]) : r;
  }

  void AddShape(int i) {
    const UiElement& e = tree_.elements()[i];
    if (!e.graphic || e.graphic->color.a < kFaint || e.local.width <= 0 || e.local.height <= 0) return;
    Shape s;
    s.index = i;
    s.e = &e;
    if (const auto* t = dynamic_cast<const Text*>(e.graphic)) {
      if (t->text.empty() || !measurer_) return;
      s.text = t;
      // What passes the box is not drawn (the overflow check tells of it).
      s.rect = Bounds(e, UiTree::Intersect(LinesRect(*t, e.local), e.local));
    } else if (const auto* img = dynamic_cast<const Image*>(e.graphic)) {
      s.image = img;
      Rect local = e.local;
      if (img->preserveAspect && img->sprite) {
        Rect src = SpriteSource(*img->sprite);
        if (src.width > 0 && src.height > 0) local = FitAspect(local, src.width / src.height);
      }
      s.rect = Bounds(e, local);
    } else {
      return;
    }
    s.visible = Clipped(e, s.rect);
    if (Area(s.visible) <= 0) return;  // clipped away: a panel at rest beside its window
    if (Area(UiTree::Intersect(s.visible, screen_)) <= 0) {
      // Off the screen: a panel resting below it, unless a clipping parent the screen shows lets
      // it be seen there (a button of the panel shown, beyond a narrow screen's edge). A clipping
      // parent off the screen itself (a list on a panel at rest) shows nothing.
      if (e.clip >= 0 && Area(UiTree::Intersect(tree_.clips()[e.clip], screen_)) > 0)
        Report("offscreen", s, nullptr, Pixels(s.visible));
      return;
    }
    shapes_.push_back(s);
  }

  // The block a text's lines take in its own rectangle, placed by its alignment.
  Rect LinesRect(const Text& t, Rect box) const {
    TextMeasurer::Fit f = measurer_->FitAt(t, t.wrap ? box.width : 0);
    const int a = static_cast<int>(t.alignment), column = a % 3, row = a / 3;  // row 0 is the top
    Rect r{box.x, box.y, f.width, f.height};
    if (column == 1) r.x = box.x + (box.width - f.width) / 2;
    if (column == 2) r.x = box.x + box.width - f.width;
    if (row == 0) r.y = box.y + box.height - f.height;
    if (row == 1) r.y = box.y + (box.height - f.height) / 2;
    return r;
  }

  bool IsDescendant(const Shape& child, const Shape& of) const {
    return child.index > of.index && child.index < of.e->end;
  }
  bool Hides(const Shape& picture, const Shape& under) const {
    return picture.image && picture.index > under.index && !IsDescendant(picture, under) &&
           picture.image->color.a >= kOpaque;
  }

  void MarkHidden() {
    for (Shape& s : shapes_)
      for (const Shape& p : shapes_)
        if (Hides(p, s) && Contains(p.visible, s.visible, o_.slackPixels)) {
          s.hidden = true;
          break;
        }
  }

  float PixelsPerUnitY(const UiElement& e) const {
    Vec2 up = e.toPainter.applyVector({0, 1});
    return std::sqrt(up.x * up.x + up.y * up.y);
  }

  void Report(const char* kind, const Shape& s, const Shape* other, std::string detail) {
    LayoutFinding f;
    f.kind = kind;
    f.element = PathOf(s.e->object);
    if (other) f.other = PathOf(other->e->object);
    if (s.text) f.text = s.text->text;
    else if (other && other->text) f.text = other->text->text;
    f.detail = std::move(detail);
    out_.push_back(std::move(f));
  }

  void CheckText(const Shape& s) {
    const Text& t = *s.text;
    const Rect box = s.e->local;
    const float perUnit = PixelsPerUnitY(*s.e);
    const float slack = perUnit > 0 ? o_.slackPixels / perUnit : 0;
    TextMeasurer::Fit f = measurer_->FitAt(t, t.wrap ? box.width : 0);
    char buf[160];
    if (f.height > box.height + slack) {
      std::snprintf(buf, sizeof buf, "its lines need %.1f px of a box %.1f px high", f.height * perUnit, box.height * perUnit);
      Report("overflow", s, nullptr, buf);
    } else if (f.width > box.width + slack || (t.wrap && f.cutWords)) {
      std::snprintf(buf, sizeof buf, "%s %.1f px wide in a box %.1f px wide", f.cutWords ? "a word cut apart," : "a line",
                    f.width * perUnit, box.width * perUnit);
      Report("overflow", s, nullptr, buf);
    }
    const float glyph = static_cast<float>(t.fontSize) * perUnit;
    if (glyph < o_.minTextPixels - 1e-3f) {
      std::snprintf(buf, sizeof buf, "glyphs %.1f px high, under %.0f px", glyph, o_.minTextPixels);
      Report("small", s, nullptr, buf);
    }
    for (const Shape& p : shapes_)
      if (Hides(p, s) && Cross(p.visible, s.visible, o_.slackPixels)) Report("covered", s, &p, Pixels(p.visible));
  }

  // The scroll view whose content holds the element, or null.
  static const ScrollRect* ScrollerOf(const GameObject* o) {
    for (const Transform* t = &o->transform(); t && t->parent(); t = t->parent())
      if (const auto* scroll = t->parent()->gameObject()->GetComponent<ScrollRect>())
        if (scroll->content == t->gameObject()->rectTransform()) return scroll;
    return nullptr;
  }

  void CheckPlace(const Shape& s) {
    if (!Contains(screen_, s.visible, o_.slackPixels)) Report("offscreen", s, nullptr, Pixels(s.visible));
    // A list scrolls its entries out of its view along the way it moves: only the cut across counts.
    Rect whole = s.rect;
    if (const ScrollRect* scroll = ScrollerOf(s.e->object)) {
      if (scroll->vertical) whole.y = s.visible.y, whole.height = s.visible.height;
      if (scroll->horizontal) whole.x = s.visible.x, whole.width = s.visible.width;
    }
    if (!Contains(s.visible, whole, o_.slackPixels)) Report("clipped", s, nullptr, Pixels(s.rect));
    // A card inside a card stands for it (a page over the card); it keeps to its own frame only.
    if (s.e->object->GetComponent<ContentFrame>()) return;
    for (const Transform* p = s.e->object->transform().parent(); p; p = p->parent()) {
      const auto* frame = p->gameObject()->GetComponent<ContentFrame>();
      if (!frame) continue;
      const UiElement* fe = tree_.Find(p->gameObject());
      if (!fe) return;
      Rect in = fe->local;
      in = {in.x + frame->inset, in.y + frame->inset, in.width - 2 * frame->inset, in.height - 2 * frame->inset};
      Rect inner = Bounds(*fe, in);
      if (!Contains(inner, whole, o_.slackPixels))
        Report("frame", s, nullptr, Pixels(s.rect) + " past the frame " + Pixels(inner));
      return;
    }
  }

  void CheckOverlaps() {
    for (size_t i = 0; i < shapes_.size(); ++i) {
      const Shape& a = shapes_[i];
      if (!a.text || a.hidden) continue;
      for (size_t j = i + 1; j < shapes_.size(); ++j) {
        const Shape& b = shapes_[j];
        if (!b.text || b.hidden || !Cross(a.visible, b.visible, o_.slackPixels)) continue;
        // A picture between the two that covers where they meet puts them on different layers.
        const Rect meet = UiTree::Intersect(a.visible, b.visible);
        bool apart = false;
        for (const Shape& p : shapes_)
          if (p.index > a.index && p.index < b.index && Hides(p, a) && Contains(p.visible, meet, 0)) apart = true;
        if (!apart) Report("overlap", a, &b, Pixels(meet));
      }
    }
  }

  const LayoutAuditOptions& o_;
  TextMeasurer* measurer_;
  Rect screen_;
  UiTree tree_;
  std::vector<Shape> shapes_;
  std::vector<LayoutFinding> out_;
};

}  // namespace

std::vector<LayoutFinding> AuditLayout(Engine& engine, const LayoutAuditOptions& options) {
  return Audit(engine, options).Run();
}

std::string Describe(const LayoutFinding& f) {
  std::string s = f.kind + " " + f.element;
  if (!f.other.empty()) s += " with " + f.other;
  if (!f.text.empty()) s += ": '" + f.text + "'";
  if (!f.detail.empty()) s += " (" + f.detail + ")";
  return s;
}

}  // namespace eng
