// The editor screen's UI. Layout only; the behaviour is the editor's. Buttons are named after the
// handlers they call; text elements are known to the catalogue by their keys.
#include "scenes/editor_panels.h"

#include "game/Languages_Editor.h"

using namespace eng;

namespace scenes {

namespace {

const TextStyle kOnButton{15, palette::kCream, FontStyle::Bold};
const TextStyle kInkText{16, palette::kInk};
const Color kStone{0.45f, 0.42f, 0.38f, 1};

// Pictures that only show: taps go through them to the board or the button below.
void TapsGoThrough(GameObject* o) {
  for (auto* g : o->GetComponentsInChildren<Image>(true)) g->raycastTarget = false;
}

struct EditorUi {
  UiKit& kit;
  Editor& ed;
  Languages_Editor& lang;

  Text* Key(const std::string& key, GameObject* parent, const std::string& english, Vec2 pos, Vec2 size, TextStyle style,
            Anchor a = Anchor::Center()) {
    Text* t = kit.Label(key, parent, english, pos, size, style, a);
    lang.elements[key] = t;
    return t;
  }
  Button* TextButton(const std::string& name, GameObject* parent, const std::string& key, const std::string& english,
                     Vec2 pos, Vec2 size, Color color, std::function<void()> onClick, Anchor a = Anchor::Center()) {
    Button* b = kit.Btn(name, parent, pos, size, "button", color, std::move(onClick), a);
    Text* t = kit.BtnLabel(b, english, kOnButton);
    lang.elements[key] = t;
    return b;
  }
  Button* Icon(const std::string& name, GameObject* parent, const std::string& icon, Vec2 pos, float side, Color color,
               std::function<void()> onClick, Anchor a = Anchor::Center()) {
    return kit.Btn(name, parent, pos, {side, side}, icon, color, std::move(onClick), a);
  }
  // A round button on the card holding an icon.
  Button* CardIcon(const std::string& name, GameObject* parent, const std::string& icon, Vec2 pos, Color color,
                   std::function<void()> onClick) {
    Button* b = kit.Btn(name, parent, pos, {64, 64}, "button", color, std::move(onClick));
    Image* glyph = kit.Box(name + "Icon", b->gameObject(), {0, 0}, {38, 38}, palette::kCream, icon);
    glyph->raycastTarget = false;
    return b;
  }
};

void BuildBars(EditorUi& ui, GameObject* canvas) {
  UiKit& kit = ui.kit;
  Editor& ed = ui.ed;
  Editor* e = &ed;
  ed.homeBtn = ui.Icon("ShowPauseMenu", canvas, "icon_pause", {10, -10}, 44, Color::White(), [e] { e->ShowPauseMenu(); },
                       Anchor::TopLeft())->gameObject();
  Button* save = ui.TextButton("SaveAndQuit", canvas, "save_quit", "Save\nand quit", {-10, -10}, {108, 46},
                               palette::kJade, [e] { e->SaveAndQuit(); }, Anchor::TopRight());
  save->gameObject()->GetComponentInChildren<Text>()->fontSize = 13;
  ed.SaveBtn = save->gameObject();

  // The counts at the bottom left, the delete button at the bottom right.
  ed.tiles_count = kit.Label("tiles_count", canvas, "0 tile", {14, 46}, {150, 26},
                             {19, palette::kCream, FontStyle::Bold, TextAnchor::MiddleLeft}, Anchor::BottomLeft());
  ed.tile_left_count = kit.Label("tile_left_count", canvas, "", {14, 22}, {170, 22},
                                 {15, palette::kGold, FontStyle::Bold, TextAnchor::MiddleLeft}, Anchor::BottomLeft());
  ed.tile_left_count->gameObject()->SetActive(false);
  ed.DeleteBtn = ui.TextButton("Delete_tile", canvas, "delete_", "Delete this tile", {-10, 18}, {136, 46}, palette::kRed,
                               [e] { e->Delete_tile(); }, Anchor::BottomRight())->gameObject();
  ed.DeleteBtn->SetActive(false);
}

void BuildTutorial(EditorUi& ui, GameObject* canvas) {
  UiKit& kit = ui.kit;
  Editor& ed = ui.ed;
  ed.Tuto = kit.Box("Tuto", canvas, {0, -66}, {262, 70}, {1, 1, 1, 0.93f}, "panel", Anchor::Top())->gameObject();
  const char* steps[] = {"Double-tap anywhere to create a tile.", "Press a tile and drag it to move it.",
                         "Select a tile by tapping it, then press \"Delete this tile\" to delete it.",
                         "Congratulations, you are ready! Tap anywhere to continue..."};
  for (int i = 0; i < 4; ++i) {
    std::string key = "step" + std::to_string(i + 1);
    ui.Key(key, ed.Tuto, steps[i], {0, 0}, {244, 62}, {15, palette::kInk})->gameObject()->SetActive(i == 0);
  }
  TapsGoThrough(ed.Tuto);
  ed.Tuto->SetActive(false);

  Image* check = kit.Box("Check", canvas, {0, 40}, {15, 15}, palette::kJade, "check");
  check->raycastTarget = false;
  ed.Check = check->gameObject();
  ed.Check->SetActive(false);

  // The error box is placed near the touch by the editor.
  Image* error = kit.Box("ErrorMsg", canvas, {0, 40}, {210, 40}, {0.78f, 0.22f, 0.2f, 0.94f}, "button");
  kit.Label("ErrorMsgText", error->gameObject(), "", {0, 0}, {200, 36}, {15, palette::kCream, FontStyle::Bold});
  TapsGoThrough(error->gameObject());
  ed.ErrorMsg = error->gameObject();
  ed.ErrorMsg->SetActive(false);
}

void BuildPopup(EditorUi& ui, GameObject* canvas) {
  UiKit& kit = ui.kit;
  Editor& ed = ui.ed;
  Editor* e = &ed;
  // The popup rests one screen height above, and slides down over the board.
  ed.Popup = kit.Node("Popup", canvas, {0, 500}, {0, 0}, Anchor::Stretch());
  kit.Box("PopupDim", ed.Popup, {0, 0}, {0, 0}, palette::kDim, {}, Anchor::Stretch());
  GameObject* card = kit.Box("PopupCard", ed.Popup, {0, 0}, {262, 360}, palette::kCard, "panel")->gameObject();
  Vec2 page{262, 360};

  // The pause page: resume, restart and home as icons, then help and play.
  ed.Popup_pause = kit.Node("Popup_pause", card, {0, 0}, page);
  ui.CardIcon("HidePauseMenu", ed.Popup_pause, "icon_play", {-76, 112}, palette::kJade, [e] { e->HidePauseMenu(); });
  ui.CardIcon("Restart", ed.Popup_pause, "icon_restart", {0, 112}, palette::kButton, [e] { e->Restart(); });
  ui.CardIcon("GoToHome", ed.Popup_pause, "icon_home", {76, 112}, kStone, [e] { e->GoToHome(); });
  ui.TextButton("ShowHelp", ed.Popup_pause, "help", "Help", {0, 10}, {200, 50}, palette::kButton, [e] { e->ShowHelp(); });
  ui.TextButton("PlayThisBoard", ed.Popup_pause, "play_this_board", "Play this board", {0, -60}, {200, 50},
                palette::kJade, [e] { e->PlayThisBoard(); });
  ed.Popup_pause->SetActive(false);

  // Help: the three gestures.
  ed.Popup_help = kit.Node("Popup_help", card, {0, 0}, page);
  const char* help[] = {"Double-tap anywhere to create a tile.", "Press a tile and drag it to move it.",
                        "Tap a tile, then the delete button."};
  for (int i = 0; i < 3; ++i)
    ui.Key("help" + std::to_string(i + 1), ed.Popup_help, help[i], {0, 92.0f - 70 * i}, {226, 60}, kInkText);
  ui.Icon("HideHelp", ed.Popup_help, "icon_close", {-10, -10}, 36, palette::kInk, [e] { e->HideHelp(); },
          Anchor::TopRight());
  ed.Popup_help->SetActive(false);

  // Restart: are you sure?
  ed.Popup_restart = kit.Node("Popup_restart", card, {0, 0}, page);
  ui.Key("sure_restart", ed.Popup_restart,
         "Are you sure you want to restart this board?\n\nYou will not be able to go back.", {0, 60}, {226, 150}, kInkText);
  ui.CardIcon("ConfirmRestart", ed.Popup_restart, "icon_restart", {-52, -90}, palette::kRed, [e] { e->ConfirmRestart(); });
  ui.CardIcon("CancelRestart", ed.Popup_restart, "icon_close", {52, -90}, kStone, [e] { e->CancelRestart(); });
  ed.Popup_restart->SetActive(false);

  // Leaving: the message line, and a way back should the save fail.
  ed.Popup_exit = kit.Node("Popup_exit", card, {0, 0}, page);
  ed.message = kit.Label("message", ed.Popup_exit, "", {0, 10}, {226, 120}, {19, palette::kInk, FontStyle::Bold});
  ed.exitCloseBtn = ui.Icon("CloseExitPage", ed.Popup_exit, "icon_close", {-10, -10}, 36, palette::kInk,
                            [e] { e->CloseExitPage(); }, Anchor::TopRight())->gameObject();
  ed.exitCloseBtn->SetActive(false);
  ed.Popup_exit->SetActive(false);
}

}  // namespace

void BuildEditorPanels(UiKit& kit, GameObject* canvas, Editor& ed) {
  EditorUi ui{kit, ed, *ed.lang};
  BuildBars(ui, canvas);
  BuildTutorial(ui, canvas);
  BuildPopup(ui, canvas);
}

}  // namespace scenes
