#pragma once
// The UI system: fits the canvases to the screen, draws them after the world, turns touches into
// button clicks and scroll drags (claiming those touches from the game), and feeds the keyboard to
// the focused text field.
//
// Frame by frame:
//  - after input is sampled: every touch that begins over a UI element that takes taps is captured
//    (the game's touchCount no longer includes it); the nearest Button at or above that element is
//    pressed, and clicks when the same touch ends over it; a touch that moves more than 10 pixels on
//    a scroll view drags its content instead. The clicks (and a text field's submit and change
//    calls) run after all touches are handled, so a handler may load a scene, destroy objects or
//    replace handlers. Typed text and editing keys go to the focused field.
//  - after Update: scroll views glide on after a drag; text fields show their text.
//  - as an overlay, after the world: the canvases are drawn.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/draw/painter.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/widget_parts.h"
#include "platform/ui/widgets.h"

namespace eng {

class UiSystem : public EngineSystem, public OverlayDrawer {
 public:
  // Adds itself to the engine's systems and provides itself as engine.service<UiSystem>(); the
  // destructor undoes both. It registers as an overlay with engine.service<OverlayHost>() at the
  // start of every frame, whenever one exists, so the order of setting up the two does not matter.
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // --- engine hooks
  void OnFrameStart(Engine& engine) override;
  void OnInputSampled(Engine& engine) override;
  void OnLateUpdate(Engine& engine) override;
  void OnObjectDestroyed(Engine& engine, GameObject& obj) override;
  void DrawOverlay(Engine& engine, Painter& painter) override;

  // --- questions the game and the scenario runner ask
  // The screen point (pixels from the lower-left corner) of the centre of an element's rectangle,
  // hidden or not; none when the object has no RectTransform or is on no canvas.
  std::optional<Vec2> ScreenPointOf(GameObject* element);
  // Active in the hierarchy, not being destroyed, and on an enabled canvas (every Canvas on its way
  // up enabled).
  static bool IsShown(const GameObject* element);
  // The root itself or its first descendant of that name in hierarchy order, hidden ones included.
  static GameObject* FindElement(GameObject* root, const std::string& name);
  // The element that would take a tap at a screen point (pixels, lower-left origin), or null.
  GameObject* ObjectAt(Vec2 screenPoint);

  // --- text fields
  InputField* focusedField() const { return focused_; }
  void Focus(InputField* field);  // gives it the keyboard (and KeyboardControl::StartTextInput)
  void Unfocus();

  // The layout as last built (for tests and tools); it refers to objects, so it is stale once the
  // frame's destroyed objects are gone.
  const UiTree& tree() const { return tree_; }

  static constexpr float kDragThresholdPixels = 10;
  static constexpr double kCaretBlinkSeconds = 0.5;

 private:
  struct Press {
    int finger = 0;
    GameObject* buttonObject = nullptr;
    Button* button = nullptr;
    GameObject* scrollObject = nullptr;
    ScrollRect* scroll = nullptr;
    Vec2 start;         // painter pixels where it went down (or where the drag began)
    Vec2 contentStart;  // the content's anchored position when the drag began
    Vec2 lastTarget;
    Affine2 contentParentToPainter;
    bool dragging = false;
  };
  struct PendingClick {
    GameObject* object = nullptr;
    Button* button = nullptr;
  };
  struct Glide {
    GameObject* object = nullptr;
    ScrollRect* scroll = nullptr;
  };

  void JoinOverlayHost();
  void BuildTree();
  Vec2 ToPainter(Vec2 screenPoint) const;
  // pointer handling (ui_pointer.cpp)
  void RouteTouches();
  void TouchBegan(const Touch& t);
  void TouchHeld(const Touch& t);
  void TouchEnded(const Touch& t, bool mayClick);
  void BeginDrag(Press& p, Vec2 at);
  Button* ButtonAt(Vec2 painterPoint) const;
  void RunPendingCalls();
  void GlideScrollViews(float dt);
  // keyboard (ui_keyboard.cpp)
  void FeedFocusedField();
  static void SyncField(InputField& field);
  void SyncFields();  // the fields of a freshly built tree
  size_t ShownCaret() const;  // the focused field's caret in what it shows (after a composition)
  // A one-line field wider than its box: what it shows is cut down to the part around the caret.
  static void ShowAroundCaret(InputField& f, Text& shown, size_t caret);
  bool caretVisible() const;

  Engine& engine_;
  OverlayHost* host_ = nullptr;
  UiTree tree_;
  std::vector<Press> presses_;
  std::vector<PendingClick> clicks_;
  std::vector<std::function<void()>> fieldCalls_;
  std::vector<Glide> glides_;
  InputField* focused_ = nullptr;
  GameObject* focusedObject_ = nullptr;
  double blinkStart_ = 0;
  bool routing_ = false;  // inside RouteTouches
};

}  // namespace eng
