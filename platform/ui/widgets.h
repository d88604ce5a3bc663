#pragma once
// The UI toolkit's components. They live on objects with a RectTransform under an object with a
// Canvas; the UI system lays them out, draws them in hierarchy order and routes taps to them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/picture.h"
#include "platform/core/rect_transform.h"

namespace eng {

// A screen-space canvas. Its root RectTransform is sized so that the reference resolution fits
// the screen: with match 0 the width decides the scale, with 1 the height; in between, a blend.
class Canvas : public Copyable<Canvas> {
 public:
  Vec2 referenceResolution{320, 500};
  float matchWidthOrHeight = 0;
  int sortingOrder = 0;  // canvases draw (and take taps) in increasing order; higher is in front
  bool enabled = true;
  float scaleFactor = 1;  // screen pixels per canvas unit, set by the UI system every frame
};

// Anything drawn by the UI: a colour (with alpha) and whether it takes taps.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  bool enabled = true;
};

class Image : public Copyable<Image, Graphic> {
 public:
  enum class Type { Simple, Sliced };
  std::shared_ptr<Sprite> sprite;  // none: a plain rectangle in `color`
  Type type = Type::Simple;
  bool preserveAspect = false;  // shows the picture whole, centred, inside the rectangle
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Copyable<Text, Graphic> {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  std::string font = "sans";  // a font family key the text system resolves per script
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  float lineSpacing = 1;
  bool wrap = true;  // wrap lines to the rectangle's width; false lets them run on
  // The size the text wants: the width of its longest line unwrapped, and the height of its lines
  // when wrapped to the current width. Measured by the text system (0 without one).
  float preferredWidth() const;
  float preferredHeight() const;
};

// Lowers the text's font size a step at a time, not below `smallest`, until its lines fit its box (a
// text that fits keeps its size). Without a text system to measure with, nothing changes.
void ShrinkToFit(Text& t, int smallest);

class Button : public Copyable<Button> {
 public:
  bool interactable = true;
  // Tap handlers, called in order; they can be replaced at run time.
  std::vector<std::function<void()>> onClick;
  void AddListener(std::function<void()> f) { onClick.push_back(std::move(f)); }
  void RemoveAllListeners() { onClick.clear(); }
  void SetListener(std::function<void()> f) {
    onClick.clear();
    onClick.push_back(std::move(f));
  }
  void Click() {
    auto handlers = onClick;  // a handler may replace the list
    for (auto& h : handlers)
      if (h) h();
  }
  bool pressed = false;  // a finger went down on it and is still on it (the UI system keeps this)
};

// A one-line (or multi-line) text entry. The UI system gives it the keyboard when tapped.
class InputField : public Copyable<InputField> {
 public:
  std::string text;
  Text* textComponent = nullptr;  // shows the text
  Text* placeholder = nullptr;    // shown while the text is empty
  int characterLimit = 0;         // in code points; 0 is no limit
  bool multiLine = false;
  bool focused = false;
  size_t caret = 0;  // byte offset into text, on a code point boundary
  // A one-line field whose text (wrap off) is wider than its box shows the part around the caret:
  // the bytes of the text from here on (set by the UI system).
  size_t shownFrom = 0;
  std::function<void(const std::string&)> onSubmit;
  std::function<void(const std::string&)> onValueChanged;
};

// Scrolling content: `content` moves inside this element's rectangle when dragged; the view clips it.
class ScrollRect : public Copyable<ScrollRect> {
 public:
  RectTransform* content = nullptr;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  Vec2 velocity;  // canvas units per second while it glides on after a drag
  bool dragging = false;
  float decelerationRate = 0.135f;  // share of the glide speed left after one second
};

// Clips the drawing of the element's children to its rectangle.
class RectMask : public Copyable<RectMask> {};

// Draws the element's picture or text once more behind it, moved by effectDistance (canvas units in
// the element's own axes, so it turns with the element) in effectColor; the shadow's alpha follows
// the element's own alpha, so it fades with it.
class Shadow : public Copyable<Shadow> {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};
  bool enabled = true;
};

// Draws the element's picture or text eight times more behind it, moved by effectDistance across,
// up and down and along both diagonals, in effectColor: an edge around it (a dark rim that keeps
// light letters readable on any ground). It lies over the Shadow; its alpha follows the element's.
class Outline : public Copyable<Outline> {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};
  bool enabled = true;
};

// Measures texts; the text system provides it to the engine.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width of the longest line without wrapping, and height when wrapped at wrapWidth (canvas units).
  virtual float PreferredWidth(const Text& t) = 0;
  virtual float PreferredHeight(const Text& t, float wrapWidth) = 0;
  // How a text lays out at a width (wrapWidth 0: one line a paragraph): its widest line and the
  // height of its lines (canvas units), and whether a word had to be cut to fit the width. This
  // default knows only the preferred sizes: it takes a wrapped text to fill the width and cuts none.
  struct Fit {
    float width = 0, height = 0;
    bool cutWords = false;
  };
  virtual Fit FitAt(const Text& t, float wrapWidth);
};

}  // namespace eng

namespace eng {
// The on-screen keyboard / input method: the window starts SDL text input while a field is focused.
class KeyboardControl {
 public:
  virtual ~KeyboardControl() = default;
  virtual void StartTextInput(Rect screenArea) = 0;  // pixels, top-left origin
  virtual void StopTextInput() = 0;
};
}  // namespace eng
