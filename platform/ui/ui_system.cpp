/*
 * Runs the UI's share of each frame and answers questions about where elements are. One tree is
 * rebuilt at each stage that needs it, because handlers, gliding and field updates change the
 * layout in between. Input is routed first and queued calls run afterwards; the late update moves
 * scroll views, and drawing lays everything out once more. Presses, clicks, glides and the focus
 * hold raw pointers across frames, which OnObjectDestroyed clears.
 */
#include "platform/ui/ui_system.h"

#include "platform/text/text_system.h"
#include "platform/ui/ui_painting.h"

namespace eng {

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  engine_.AddSystem(this);
  engine_.Provide<UiSystem>(this);
  JoinOverlayHost();  // a render system made earlier draws the UI from the very first picture
}

UiSystem::~UiSystem() {
  // Only a host that is still the engine's is alive to be told.
  if (host_ && engine_.service<OverlayHost>() == host_) host_->RemoveOverlay(this);
  engine_.RemoveSystem(this);
  // Another UiSystem may have been provided since, and its registration must stay.
  if (engine_.service<UiSystem>() == this) engine_.Provide<UiSystem>(nullptr);
}

void UiSystem::BuildTree() {
  tree_.Build(engine_, {static_cast<float>(engine_.screenWidth()), static_cast<float>(engine_.screenHeight())});
}

// Flips between a lower-left and an upper-left origin: on a screen 1000 high, y 200 becomes 800.
Vec2 UiSystem::ToPainter(Vec2 s) const { return {s.x, static_cast<float>(engine_.screenHeight()) - s.y}; }

void UiSystem::JoinOverlayHost() {
  if (auto* host = engine_.service<OverlayHost>()) {
    host->AddOverlay(this);  // adding twice keeps one entry
    host_ = host;
  }
}

void UiSystem::OnFrameStart(Engine&) { JoinOverlayHost(); }

void UiSystem::OnInputSampled(Engine&) {
  // Held presses count even without touches, since RouteTouches must release those whose finger
  // has gone.
  if (!engine_.input().allTouches().empty() || !presses_.empty()) {
    BuildTree();
    RouteTouches();
  }
  FeedFocusedField();
  // Comes last because handlers may destroy objects the tree still points to; nothing here reads
  // the tree afterwards.
  RunPendingCalls();
}

void UiSystem::OnLateUpdate(Engine&) {
  BuildTree();
  // Gliding moves content after the build, so the tree's positions lag until the next one.
  GlideScrollViews(engine_.time().deltaTime());
  SyncFields();
}

void UiSystem::DrawOverlay(Engine&, Painter& painter) {
  BuildTree();
  SyncFields();
  UiPaintContext ctx;
  ctx.painter = &painter;
  ctx.texts = engine_.service<TextSystem>();
  // A field missing from the tree is hidden or inactive and gets no caret.
  if (focused_ && caretVisible() && tree_.Find(focusedObject_))
    if (Text* t = TextOf(*focused_)) ctx.caret = {t, ShownCaret()};
  PaintUi(tree_, ctx);
}

void UiSystem::OnObjectDestroyed(Engine&, GameObject& obj) {
  // Only the matching half is blanked: a press that loses its button can still drag its scroll
  // view.
  for (Press& p : presses_) {
    if (p.buttonObject == &obj) {
      p.buttonObject = nullptr;
      p.button = nullptr;
    }
    if (p.scrollObject == &obj) {
      p.scrollObject = nullptr;
      p.scroll = nullptr;
    }
  }
  // Blanked rather than erased, because RunPendingCalls may be walking this list by index while a
  // handler destroys objects.
  for (PendingClick& c : clicks_)
    if (c.object == &obj) c = {};
  std::erase_if(glides_, [&](const Glide& g) { return g.object == &obj; });
  if (focusedObject_ == &obj) {
    focused_ = nullptr;
    focusedObject_ = nullptr;
    if (auto* k = engine_.service<KeyboardControl>()) k->StopTextInput();
  }
}

// ---------------------------------------------------------------- questions

bool UiSystem::IsShown(const GameObject* o) {
  if (!o || o->destroyed() || !o->activeInHierarchy()) return false;
  for (const Transform* t = &o->transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) {
      if (!c->enabled) return false;
      if (UiTree::IsRootCanvas(*t->gameObject())) return true;
    }
  // No root canvas was found on the way up.
  return false;
}

GameObject* UiSystem::FindElement(GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->name == name) return root;
  return root->FindDescendant(name);
}

std::optional<Vec2> UiSystem::ScreenPointOf(GameObject* element) {
  if (!element || !element->rectTransform()) return std::nullopt;
  GameObject* root = nullptr;
  for (Transform* t = &element->transform(); t && !root; t = t->parent())
    if (UiTree::IsRootCanvas(*t->gameObject())) root = t->gameObject();
  if (!root) return std::nullopt;
  // Fitted here rather than read from the tree, which leaves hidden canvases out.
  CanvasFrame frame = FitCanvasToScreen(
      *root, {static_cast<float>(engine_.screenWidth()), static_cast<float>(engine_.screenHeight())});
  Rect r = element->rectTransform()->rect();
  Mat4 toCanvas = root->transform().worldMatrix().inverse() * element->transform().worldMatrix();
  // The root's own space is canvas space, so no inverse is needed.
  if (element == root) toCanvas = Mat4{};
  Vec3 c = toCanvas.point({r.x + r.width / 2, r.y + r.height / 2, 0});
  return frame.ToScreen({c.x, c.y});
}

GameObject* UiSystem::ObjectAt(Vec2 screenPoint) {
  BuildTree();
  const UiElement* hit = tree_.HitTest(ToPainter(screenPoint));
  return hit ? hit->object : nullptr;
}

}  // namespace eng
