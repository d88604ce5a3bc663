// The pause popup: it slides down over the board with its pause, help and restart pages, and the
// leaving page. The board takes no touches while it is open.
#include <cmath>

#include "game/Editor.h"
#include "game/TileEditorManager.h"

using namespace eng;

namespace {
constexpr float kPopupRest = 500;  // above the screen
constexpr float kPopupSpeed = 10;
}  // namespace

void Editor::SlidePopup(int dir) {
  // A new slide replaces one still under way, so the two never pull against each other.
  StopCoroutine("ShowExitPopup");
  StartCoroutine(ShowExitPopup(dir), "ShowExitPopup");
}

Routine Editor::ShowExitPopup(int dir) {
  accuracy = 0.5f;
  RectTransform* r = Popup ? Popup->rectTransform() : nullptr;
  if (!r) co_return;
  Vec2 target{0, dir * kPopupRest};
  for (;;) {
    Vec2 d = target - r->anchoredPosition;
    if (std::sqrt(d.x * d.x + d.y * d.y + r->z * r->z) <= accuracy) break;
    float k = std::min(1.0f, kPopupSpeed * engine().time().fixedDeltaTime());
    r->anchoredPosition = r->anchoredPosition + d * k;
    r->z = 0;
    co_await NextFixedStep();
  }
  r->anchoredPosition = target;
  if (dir == 1) {
    for (GameObject* o : {Popup_restart, Popup_pause})
      if (o) o->SetActive(false);
    for (GameObject* o : {homeBtn, SaveBtn})
      if (o) o->SetActive(true);
  }
}

void Editor::ShowPauseMenu() {
  if (leaving_) return;
  if (lifted_) PutSelectedBack();  // a tile held while the popup opens goes back down
  for (GameObject* o : {SaveBtn, homeBtn})
    if (o) o->SetActive(false);
  can_move = false;
  if (Popup_pause) Popup_pause->SetActive(true);
  SlidePopup(0);
}

void Editor::HidePauseMenu() {
  if (leaving_) return;
  can_move = true;
  SlidePopup(1);
}

void Editor::ShowHelp() {
  if (Popup_pause) Popup_pause->SetActive(false);
  if (Popup_help) Popup_help->SetActive(true);
}

void Editor::HideHelp() {
  if (Popup_help) Popup_help->SetActive(false);
  if (Popup_pause) Popup_pause->SetActive(true);
}

void Editor::Restart() {
  if (Popup_pause) Popup_pause->SetActive(false);
  if (Popup_restart) Popup_restart->SetActive(true);
}

void Editor::CancelRestart() {
  if (Popup_restart) Popup_restart->SetActive(false);
  if (Popup_pause) Popup_pause->SetActive(true);
}

void Editor::ConfirmRestart() {
  if (leaving_) return;
  can_move = true;
  SlidePopup(1);
  // Every tile goes, the one held or moved included; the board file changes only at the next save.
  for (TileEditorManager* t : tiles_)
    if (t) RemoveTile(t);
  grid_ = BoardModel(_X_tiles, _Y_tiles, _Floors);
  StopCoroutine("UnselectAll");
  if (DeleteBtn) DeleteBtn->SetActive(false);
  isTap = false;
  tile_selected = false;
  selected_tile = nullptr;
  lifted_ = false;
  _Total = 0;
  SetTileCountTxt();
}
