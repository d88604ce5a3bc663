// The editor screen's UI. Layout only; the behaviour is the editor's. Buttons are named after the
// handlers they call; text elements are known to the catalogue by their keys.
#include "scenes/editor_panels.h"

#include "game/Languages_Editor.h"
#include "scenes/panel_kit.h"

using namespace eng;

namespace scenes {

namespace {

const Color kStone{0.45f, 0.42f, 0.38f, 1};

// Pictures that only show: taps go through them to the board or the button below.
void TapsGoThrough(GameObject* o) {
  for (auto* g : o->GetComponentsInChildren<Image>(true)) g->raycastTarget = false;
}

struct EditorUi {
  PanelKit& kit;
  Editor& ed;
  Languages_Editor& lang;
  float k;  // the landscape canvas has smaller units: its bars are drawn larger

  UiKit& ui() { return kit.ui(); }
  const PanelStyles& styles() const { return kit.styles(); }
  TextStyle Sized(TextStyle style, float scale) const {
    style.size = std::max(styles().smallest, static_cast<int>(style.size * scale));
    return style;
  }
  // The English text of the language files, else the one written here.
  std::string English(const std::string& key, const std::string& fallback) {
    const std::string& text = lang.EnglishText(key);
    return text.empty() ? fallback : text;
  }
  Text* Key(const std::string& key, GameObject* parent, const std::string& english, Vec2 pos, Vec2 size, TextStyle style,
            Anchor a = Anchor::Center()) {
    Text* t = ui().Label(key, parent, English(key, english), pos, size, style, a);
    lang.elements[key] = t;
    return t;
  }
  Button* KeyedButton(GameObject* parent, const std::string& name, const std::string& key, const std::string& english,
                      Vec2 pos, Vec2 size, Color color, std::function<void()> onClick, TextStyle style) {
    Button* b = kit.TextButton(parent, name, English(key, english), pos, size, std::move(onClick), color, style);
    lang.elements[key] = PanelKit::LabelOf(b);
    return b;
  }
  // A rounded button holding an icon.
  Button* IconButton(GameObject* parent, const std::string& name, const std::string& icon, Vec2 pos, float side,
                     Color color, std::function<void()> onClick) {
    Button* b = kit.RoundedButton(parent, name, pos, {side, side}, color, std::move(onClick));
    Image* glyph = ui().Box(name + "Icon", b->gameObject(), {0, 2}, {side * 0.58f, side * 0.58f}, palette::kCream, icon);
    glyph->raycastTarget = false;
    return b;
  }
  // Moves an element placed with the kit's anchors to another anchor of its parent.
  static void Anchored(Button* b, Anchor a, Vec2 pos) {
    auto* r = b->gameObject()->rectTransform();
    r->anchorMin = a.min;
    r->anchorMax = a.max;
    r->pivot = a.pivot;
    r->anchoredPosition = pos;
  }
};

void BuildBars(EditorUi& ui, GameObject* canvas) {
  Editor& ed = ui.ed;
  Editor* e = &ed;
  float k = ui.k;
  ed.homeBtn = ui.ui().Btn("ShowPauseMenu", canvas, {10 * k, -10 * k}, {44 * k, 44 * k}, "icon_pause", Color::White(),
                           [e] { e->ShowPauseMenu(); }, Anchor::TopLeft())->gameObject();
  Button* save = ui.KeyedButton(canvas, "SaveAndQuit", "save_quit", "Save\nand quit", {}, {108 * k, 48 * k},
                                palette::kJade, [e] { e->SaveAndQuit(); }, ui.Sized(ui.styles().button, 0.82f));
  EditorUi::Anchored(save, Anchor::TopRight(), {-10 * k, -10 * k});
  ed.SaveBtn = save->gameObject();

  // The counts at the bottom left, the delete button at the bottom right.
  TextStyle count = ui.Sized({19, palette::kCream, FontStyle::Bold, TextAnchor::MiddleLeft}, k);
  TextStyle left = ui.Sized({15, palette::kGold, FontStyle::Bold, TextAnchor::MiddleLeft}, k);
  ed.tiles_count = ui.ui().Label("tiles_count", canvas, "0 tile", {14 * k, 46 * k}, {150 * k, 26 * k}, count,
                                 Anchor::BottomLeft());
  ed.tile_left_count = ui.ui().Label("tile_left_count", canvas, "", {14 * k, 20 * k}, {192 * k, 22 * k}, left,
                                     Anchor::BottomLeft());
  ed.tile_left_count->gameObject()->SetActive(false);
  Button* del = ui.KeyedButton(canvas, "Delete_tile", "delete_", "Delete this tile", {}, {138 * k, 46 * k},
                               palette::kRed, [e] { e->Delete_tile(); }, ui.Sized(ui.styles().button, 0.9f));
  EditorUi::Anchored(del, Anchor::BottomRight(), {-10 * k, 18 * k});
  ed.DeleteBtn = del->gameObject();
  ed.DeleteBtn->SetActive(false);
}

void BuildTutorial(EditorUi& ui, GameObject* canvas, bool portrait) {
  Editor& ed = ui.ed;
  float k = ui.k;
  // Portrait: over the top rows of the grid, the taps meant for them going through. Landscape: in
  // the room left of the grid, under the pause button, so the whole grid stays in sight.
  Vec2 panel = portrait ? Vec2{272, 98} : Vec2{246, 228};
  ed.Tuto = portrait ? ui.kit.CardBox(canvas, "Tuto", {0, -62}, panel, Anchor::Top())
                     : ui.kit.CardBox(canvas, "Tuto", {12, -96}, panel, Anchor::TopLeft());
  ed.Tuto->GetComponent<Image>()->color.a = 0.93f;
  Vec2 text = panel - Vec2{2 * kCardInset + 4, 2 * kCardInset + 2};
  const char* steps[] = {"Double-tap anywhere to create a tile.", "Press a tile and drag it to move it.",
                         "Select a tile by tapping it, then press \"Delete this tile\" to delete it.",
                         "Congratulations, you are ready! Tap anywhere to continue..."};
  for (int i = 0; i < 4; ++i) {
    std::string key = "step" + std::to_string(i + 1);
    ui.Key(key, ed.Tuto, steps[i], {0, 0}, text, ui.styles().body)->gameObject()->SetActive(i == 0);
  }
  TapsGoThrough(ed.Tuto);
  ed.Tuto->SetActive(false);

  Image* check = ui.ui().Box("Check", canvas, {0, 40}, {15, 15}, palette::kJade, "check");
  check->raycastTarget = false;
  ed.Check = check->gameObject();
  ed.Check->SetActive(false);

  // The error box is placed near the touch by the editor.
  // Two lines high: most languages need them for the longer errors.
  Image* error = ui.kit.RoundedBox(canvas, "ErrorMsg", {0, 40}, {214 * k, 56 * k}, {0.78f, 0.22f, 0.2f, 0.95f});
  ui.ui().Label("ErrorMsgText", error->gameObject(), "", {0, 1}, {202 * k, 50 * k},
                ui.Sized({15, palette::kCream, FontStyle::Bold}, k));
  TapsGoThrough(error->gameObject());
  ed.ErrorMsg = error->gameObject();
  ed.ErrorMsg->SetActive(false);
}

void BuildPopup(EditorUi& ui, GameObject* canvas) {
  Editor& ed = ui.ed;
  Editor* e = &ed;
  PanelKit& kit = ui.kit;
  float k = std::min(ui.k, 1.2f);  // the card must leave the dim showing above and below
  // The popup rests one screen height above, and slides down over the board.
  Vec2 page{264 * k, 360 * k};
  Card popup = kit.DimCard(canvas, "Popup", page, {0, 500});
  ed.Popup = popup.layer;
  GameObject* card = popup.card;
  const TextStyle& body = ui.styles().body;

  // The pause page: resume, restart and home as icons, then help and play.
  ed.Popup_pause = ui.ui().Node("Popup_pause", card, {0, 0}, page);
  ui.IconButton(ed.Popup_pause, "HidePauseMenu", "icon_play", {-76 * k, 108 * k}, 64 * k, palette::kJade,
                [e] { e->HidePauseMenu(); });
  ui.IconButton(ed.Popup_pause, "Restart", "icon_restart", {0, 108 * k}, 64 * k, palette::kButton, [e] { e->Restart(); });
  ui.IconButton(ed.Popup_pause, "GoToHome", "icon_home", {76 * k, 108 * k}, 64 * k, kStone, [e] { e->GoToHome(); });
  ui.KeyedButton(ed.Popup_pause, "ShowHelp", "help", "Help", {0, 6 * k}, {204 * k, 52 * k}, palette::kButton,
                 [e] { e->ShowHelp(); }, ui.styles().button);
  ui.KeyedButton(ed.Popup_pause, "PlayThisBoard", "play_this_board", "Play this board", {0, -66 * k}, {204 * k, 52 * k},
                 palette::kJade, [e] { e->PlayThisBoard(); }, ui.styles().button);
  ed.Popup_pause->SetActive(false);

  // Help: the three gestures.
  ed.Popup_help = ui.ui().Node("Popup_help", card, {0, 0}, page);
  const char* help[] = {"Double-tap anywhere to create a tile.", "Press a tile and drag it to move it.",
                        "Tap a tile, then the delete button."};
  for (int i = 0; i < 3; ++i)
    ui.Key("help" + std::to_string(i + 1), ed.Popup_help, help[i], {0, (92.0f - 72 * i) * k}, {224 * k, 62 * k}, body);
  kit.CloseButton(ed.Popup_help, "HideHelp", [e] { e->HideHelp(); });
  ed.Popup_help->SetActive(false);

  // Restart: are you sure?
  ed.Popup_restart = ui.ui().Node("Popup_restart", card, {0, 0}, page);
  ui.Key("sure_restart", ed.Popup_restart,
         "Are you sure you want to restart this board?\n\nYou will not be able to go back.", {0, 56 * k},
         {224 * k, 150 * k}, body);
  ui.IconButton(ed.Popup_restart, "ConfirmRestart", "icon_restart", {-52 * k, -92 * k}, 64 * k, palette::kRed,
                [e] { e->ConfirmRestart(); });
  ui.IconButton(ed.Popup_restart, "CancelRestart", "icon_close", {52 * k, -92 * k}, 64 * k, kStone,
                [e] { e->CancelRestart(); });
  ed.Popup_restart->SetActive(false);

  // Leaving: the message line, and a way back should the save fail.
  ed.Popup_exit = ui.ui().Node("Popup_exit", card, {0, 0}, page);
  ed.message = ui.ui().Label("message", ed.Popup_exit, "", {0, 10 * k}, {224 * k, 120 * k}, ui.styles().title);
  ed.exitCloseBtn = kit.CloseButton(ed.Popup_exit, "CloseExitPage", [e] { e->CloseExitPage(); })->gameObject();
  ed.exitCloseBtn->SetActive(false);
  ed.Popup_exit->SetActive(false);
}

}  // namespace

void BuildEditorPanels(UiKit& kit, GameObject* canvas, Editor& ed, bool portrait) {
  PanelKit panels(kit, portrait);
  EditorUi ui{panels, ed, *ed.lang, portrait ? 1.0f : 1.35f};
  BuildBars(ui, canvas);
  BuildTutorial(ui, canvas, portrait);
  BuildPopup(ui, canvas);
}

}  // namespace scenes
