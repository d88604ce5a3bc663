// The editor's touch handling, once per frame: a double tap creates a tile, a tap selects one, a
// long press drags the selected tile and the release drops it; the delete button and the keys.
//
// While the current touch holds the selected tile its origin is cleared from the grid ("lifted"),
// so that it does not block its own moves; every way the touch can end puts it down again, at its
// new place or back where it was, so the grid always matches the tiles on screen.
#include <algorithm>
#include <cmath>

#include "game/Editor.h"
#include "game/Languages_Editor.h"
#include "game/TileEditorManager.h"
#include "platform/core/camera.h"
#include "platform/ui/canvas_scaler.h"

using namespace eng;

namespace {
constexpr Color kSelected{0.5f, 1, 0.5f, 1};
constexpr Color kCannotLie{1, 0.5f, 0.5f, 0.5f};
constexpr double kLongPress = 0.5;
constexpr double kUnselectDelay = 0.5;
constexpr double kErrorSeconds = 1.5;
// A tile following the finger is drawn above every floor, so its colour shows even over its
// neighbours; the camera looks straight down, so the height does not move it on the screen.
constexpr float kDragLift = 20;
}  // namespace

void Editor::Update() {
  HandleKeys();
  if (!can_move) return;
  HandleTouch();
}

bool Editor::MousePointer() const { return engine().input().mousePointer(); }

Editor::Hover Editor::HoverAt(const Vec3& point) const {
  Hover h;
  h.x = RoundHalfEven(point.x / width_Tile);
  h.y = RoundHalfEven(point.z / length_Tile);
  h.l = HoverFloor(grid_, h.x, h.y);
  h.inBounds = InEditorBounds(grid_, h.x, h.y);
  h.P = Placement(h.l, h.x, h.y);
  return h;
}

// How far the finger has gone from where it touched down, across the board (the height of the
// surfaces it passes over does not count).
float Editor::TravelFromTouchStart() const {
  if (!hit) return 0;
  float dx = hit->point.x - original_touch_point.x, dz = hit->point.z - original_touch_point.z;
  return std::sqrt(dx * dx + dz * dz);
}

void Editor::HandleTouch() {
  double now = engine().time().time();
  double window = MousePointer() ? mouse_double_tap_window : double_tap_window;
  // The double-tap window closes: a selected tile is ready to be deleted.
  if (isTap && now - time2 > window) {
    isTap = false;
    if (tile_selected) {
      if (tutorial && step_tuto != 3) return;
      if (selected_tile) selected_tile->SetColor(kSelected);
      if (DeleteBtn) DeleteBtn->SetActive(true);
    }
  }

  Input& in = engine().input();
  if (in.touchCount() == 0) return;
  if (tutorial && step_tuto == 4) TutorialNextStep();

  const Touch& touch = in.GetTouch(0);
  bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  Camera* camera = BoardCamera();
  auto h = camera ? Raycast(engine(), camera->ScreenPointToRay(touch.position), 200) : std::nullopt;
  if (!h) {
    if (ended && lifted_) PutSelectedBack();
    return;
  }
  hit = *h;
  Hover hover = HoverAt(h->point);

  const std::string& tag = h->tag();
  if (touch.phase == TouchPhase::Began && (tag == "Tile" || tag == "Floor")) {
    if (!TouchBegan(hover)) return;
  }
  if (tutorial && step_tuto < 2) {
    // No dragging yet; a tile held by this touch goes back down.
    if (ended && lifted_) PutSelectedBack();
    return;
  }
  if (touch.phase == TouchPhase::Moved) DragSelected(touch, hover);
  if (ended && tile_selected) ReleaseSelected(hover);
}

bool Editor::TouchBegan(const Hover& hover) {
  double now = engine().time().time();
  double window = MousePointer() ? mouse_double_tap_window : double_tap_window;
  original_touch_point = hit->point;
  touch_start = now;
  heldFromStart_ = false;
  if (isTap) {
    isTap = false;
    if (now - time2 < window && !CreateTileByDoubleTap(hover)) return false;
  } else {
    time2 = now;
    isTap = true;
  }
  if (hit->tag() == "Tile") SelectTouched();
  else if (tile_selected) StartCoroutine(UnselectAll(), "UnselectAll");
  return true;
}

bool Editor::CreateTileByDoubleTap(const Hover& hover) {
  if (!hover.inBounds) {
    ShowError(lang ? lang->out_of_border_str : "Out of borders");
    return false;
  }
  GridPos target{hover.l, hover.x, hover.y};
  if (hit->tag() == "Tile") {
    // On a tile: one floor above it, the origin taken from the touch on that floor.
    auto* touched = hit->gameObject->GetComponent<TileEditorManager>();
    int l = touched ? touched->_f + 1 : hover.l;
    target = {l, RoundHalfEven((hit->point.x - 0.3 * l) / width_Tile), RoundHalfEven((hit->point.z - 0.5 * l) / length_Tile)};
  }
  auto place = PlaceForNewTile(grid_, target);
  if (!place) {
    ShowError(lang ? lang->too_high : "Too high!");
    return false;
  }
  if (tutorial && step_tuto != 1) return false;
  if (_Total >= kEditorMaxTiles) {
    ShowError(lang ? lang->too_many : "Too many tiles on board!");
    return false;
  }
  if (!CreateTileAt(place->f, place->c, place->r)) return false;
  _Total += 1;
  SetTileCountTxt();
  if (tutorial && step_tuto == 1) {
    TutorialNextStep();
    return false;
  }
  return true;
}

void Editor::SelectTouched() {
  auto* touched = hit->gameObject->GetComponent<TileEditorManager>();
  if (tile_selected && selected_tile) {
    selected_tile->SetColor(NormalColour(selected_tile->_f));
    if (DeleteBtn) DeleteBtn->SetActive(false);
  }
  if (Can_select_this_tile(touched)) {
    // A deselection asked for by an earlier touch of the floor is for the tile selected then.
    StopCoroutine("UnselectAll");
    if (lifted_ && selected_tile != touched) PutSelectedBack();
    tile_selected = true;
    original_position = touched->tile->transform().position();
    selected_tile = touched;
    SetOrigin(grid_, touched->_f, touched->_x, touched->_y, false);
    lifted_ = true;
    heldFromStart_ = true;
  } else {
    tile_selected = false;
    if (selected_tile) SetOrigin(grid_, selected_tile->_f, selected_tile->_x, selected_tile->_y, true);
    lifted_ = false;
  }
}

void Editor::LiftSelected(Hover& hover) {
  if (lifted_ || !selected_tile) return;
  // Selected by an earlier tap: this touch picks it up now, and the place it points at is read
  // without it.
  SetOrigin(grid_, selected_tile->_f, selected_tile->_x, selected_tile->_y, false);
  lifted_ = true;
  if (hit) hover = HoverAt(hit->point);
}

void Editor::PutSelectedBack() {
  if (!selected_tile) return;
  selected_tile->tile->transform().setPosition(Placement(selected_tile->_f, selected_tile->_x, selected_tile->_y));
  SetOrigin(grid_, selected_tile->_f, selected_tile->_x, selected_tile->_y, true);
  lifted_ = false;
}

void Editor::DragSelected(const Touch&, Hover hover) {
  if (!tile_selected || !selected_tile) return;
  if (TravelFromTouchStart() <= accuracy) return;
  // A finger holds a moment before the tile follows; a mouse drags the tile it pressed at once.
  bool longPress = engine().time().time() - touch_start > kLongPress;
  if (!longPress && !(MousePointer() && heldFromStart_)) return;
  LiftSelected(hover);
  selected_tile->tile->transform().setPosition(hover.P + Vec3{0, kDragLift, 0});
  selected_tile->SetColor(LayPossibleHereOnThisFloor(grid_, hover.l, hover.x, hover.y) ? kSelected : kCannotLie);
  if (!hover.inBounds) ShowError(lang ? lang->out_of_border_str : "Out of borders");
}

void Editor::ReleaseSelected(Hover hover) {
  if (!selected_tile) {
    tile_selected = false;
    return;
  }
  TileEditorManager* t = selected_tile;
  if (TravelFromTouchStart() < accuracy) {
    // A tap: the tile stays where it is, selected; the delete button follows when the window closes.
    t->tile->transform().setPosition(original_position);
    SetOrigin(grid_, t->_f, t->_x, t->_y, true);
    lifted_ = false;
    return;
  }
  LiftSelected(hover);
  std::optional<GridPos> to;
  if (hover.inBounds) {
    if (LayPossibleHereOnThisFloor(grid_, hover.l, hover.x, hover.y)) to = GridPos{hover.l, hover.x, hover.y};
  } else {
    to = PlaceForDropOutside(grid_, hover.x, hover.y);
  }
  if (to) {
    SetCell(t->_f, t->_x, t->_y, nullptr);
    t->_f = to->f;
    t->_x = to->c;
    t->_y = to->r;
    SetCell(t->_f, t->_x, t->_y, t);
  }
  // Down at its new place, or back at its old one.
  PutSelectedBack();
  t->SetColor(NormalColour(t->_f));
  tile_selected = false;
  if (DeleteBtn) DeleteBtn->SetActive(false);
  if (tutorial && step_tuto == 2) TutorialNextStep();
}

Routine Editor::UnselectAll() {
  co_await WaitSeconds(kUnselectDelay);
  tile_selected = false;
  if (DeleteBtn) DeleteBtn->SetActive(false);
  if (selected_tile) {
    if (lifted_) PutSelectedBack();
    selected_tile->SetColor(NormalColour(selected_tile->_f));
  }
}

void Editor::ShowError(const std::string& text) {
  if (is_showing_error) return;  // one at a time: a second error meanwhile is dropped
  StartCoroutine(DisplayError(text), "DisplayError");
}

Routine Editor::DisplayError(std::string error_txt) {
  if (is_showing_error || !ErrorMsg) co_return;
  is_showing_error = true;
  if (auto* t = ErrorMsg->GetComponentInChildren<Text>(true)) t->text = error_txt;
  // Near the touch, kept on the screen.
  Vec2 canvas = Canvas && Canvas->rectTransform() ? Canvas->rectTransform()->size() : Vec2{320, 500};
  Vec2 view{0.5f, 0.5f};
  if (Camera* camera = BoardCamera(); camera && hit) view = camera->WorldToViewportPoint(hit->point).xy();
  if (auto* r = ErrorMsg->rectTransform()) {
    float x = std::clamp(view.x * canvas.x - canvas.x / 2, -90.0f, 90.0f);
    float y = std::min(view.y * canvas.y - canvas.y / 2 + 40, 140.0f);
    // On a screen narrower than the box's reach, the whole box still shows.
    Vec2 room = (canvas - r->sizeDelta) * 0.5f;
    r->anchoredPosition = {std::clamp(x, -std::max(room.x, 0.0f), std::max(room.x, 0.0f)),
                           std::clamp(y, -std::max(room.y, 0.0f), std::max(room.y, 0.0f))};
  }
  ErrorMsg->SetActive(true);
  co_await WaitSeconds(kErrorSeconds);
  ErrorMsg->SetActive(false);
  is_showing_error = false;
}

void Editor::HandleKeys() {
  Input& in = engine().input();
  if (leaving_) return;
  // The back key (Escape) opens the pause popup, steps back from its help and restart pages, and
  // closes it.
  if (in.backPressed()) {
    if (Popup_help && Popup_help->activeSelf()) HideHelp();
    else if (Popup_restart && Popup_restart->activeSelf()) CancelRestart();
    else if (can_move) ShowPauseMenu();
    else if (Popup_pause && Popup_pause->activeSelf()) HidePauseMenu();
  }
  // Delete or Backspace press the delete button while it is shown.
  if (can_move && (in.keyDown(Key::Delete) || in.keyDown(Key::Backspace)) && DeleteBtn && DeleteBtn->activeInHierarchy())
    Delete_tile();
}
