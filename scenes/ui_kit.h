#pragma once
// Small builders for the scenes' UI: rectangles anchored in their parent, labels, images, buttons.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/res/resources.h"
#include "platform/ui/widgets.h"

namespace scenes {

// Where an element hangs in its parent: anchor (min = max) and pivot.
struct Anchor {
  eng::Vec2 min, max, pivot;
  static Anchor Center() { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}; }
  static Anchor Top() { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}; }
  static Anchor Bottom() { return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}; }
  static Anchor TopLeft() { return {{0, 1}, {0, 1}, {0, 1}}; }
  static Anchor TopRight() { return {{1, 1}, {1, 1}, {1, 1}}; }
  static Anchor BottomLeft() { return {{0, 0}, {0, 0}, {0, 0}}; }
  static Anchor BottomRight() { return {{1, 0}, {1, 0}, {1, 0}}; }
  static Anchor Left() { return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}; }
  static Anchor Right() { return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}; }
  static Anchor Stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}}; }
};

struct TextStyle {
  int size = 16;
  eng::Color color = eng::Color::White();
  eng::FontStyle style = eng::FontStyle::Normal;
  eng::TextAnchor align = eng::TextAnchor::MiddleCenter;
};

class UiKit {
 public:
  UiKit(eng::Engine& e) : e_(e), res_(*e.service<eng::Resources>()) {}
  eng::Engine& engine() { return e_; }
  eng::Resources& res() { return res_; }

  // An empty element; size (0, 0) under a Stretch anchor fills the parent.
  eng::GameObject* Node(const std::string& name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size,
                        Anchor a = Anchor::Center());
  eng::Image* Box(const std::string& name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size, eng::Color color,
                  const std::string& sprite = {}, Anchor a = Anchor::Center());
  eng::Text* Label(const std::string& name, eng::GameObject* parent, const std::string& text, eng::Vec2 pos,
                   eng::Vec2 size, TextStyle style = {}, Anchor a = Anchor::Center());
  // A button: a picture (or a coloured box) that takes taps, with an optional label.
  eng::Button* Btn(const std::string& name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size,
                   const std::string& sprite, eng::Color color, std::function<void()> onClick, Anchor a = Anchor::Center());
  eng::Text* BtnLabel(eng::Button* b, const std::string& text, TextStyle style = {});
  // A shipped UI picture, "ui/<name>.png", cut into nine slices by `border` pixels when given.
  std::shared_ptr<eng::Sprite> Sprite(const std::string& name, float border = 0);
  // A sprite with its own name (the toggles read their state from it).
  std::shared_ptr<eng::Sprite> Named(const std::string& file, const std::string& name);

 private:
  eng::Engine& e_;
  eng::Resources& res_;
};

// Palette shared by the scenes.
namespace palette {
inline constexpr eng::Color kCream{1.0f, 0.97f, 0.9f, 1};
inline constexpr eng::Color kInk{0.16f, 0.13f, 0.12f, 1};
inline constexpr eng::Color kGold{0.98f, 0.78f, 0.25f, 1};
inline constexpr eng::Color kJade{0.13f, 0.55f, 0.42f, 1};
inline constexpr eng::Color kRed{0.78f, 0.22f, 0.2f, 1};
inline constexpr eng::Color kDim{0, 0, 0, 0.6f};
inline constexpr eng::Color kCard{0.99f, 0.96f, 0.89f, 1};
inline constexpr eng::Color kButton{0.19f, 0.44f, 0.36f, 1};
}  // namespace palette

}  // namespace scenes
