// The menu's other panels: own boards and community (sideways), options with the language
// chooser, messages and the coin gift (over the intro).
#include "scenes/menu_parts.h"

using namespace eng;

namespace scenes {

namespace {

const TextStyle kTitle{22, palette::kInk, FontStyle::Bold};
const TextStyle kBody{15, palette::kInk};
const TextStyle kOnButton{16, palette::kCream, FontStyle::Bold};

Button* CloseButton(MenuBuild& b, const std::string& name, GameObject* card, std::function<void()> onClick) {
  Button* btn = b.art.PictureButton(name, card, {-8, -8}, {34, 34}, "icon_close", palette::kInk, std::move(onClick),
                                    StandIn::Disc, Anchor::TopRight());
  if (b.art.Has("icon_close"))
    btn->gameObject()->GetComponent<Image>()->color = palette::kInk;  // the white cross, darkened for the card
  else
    b.kit.Label("glyph", btn->gameObject(), "X", {0, 0}, {34, 34}, {16, palette::kCream, FontStyle::Bold});
  return btn;
}

Text* Caption(MenuBuild& b, Button* btn, const std::string& text, TextStyle style = kOnButton) {
  Vec2 size = btn->gameObject()->rectTransform()->sizeDelta;
  return b.kit.Label("label", btn->gameObject(), text, {0, 0}, size, style);
}

// A sideways panel resting one width to the right: a card with a title and a close button.
GameObject* SidePanel(MenuBuild& b, const std::string& name, const std::string& titleKey, const std::string& closeName,
                      std::function<void()> onClose, GameObject** panelOut) {
  GameObject* panel = b.kit.Node(name, b.stage, {kStageWidth, 0}, {kStageWidth, kStageHeight});
  *panelOut = panel;
  GameObject* card = TintedBox(b.kit, b.art, name + "Card", panel, {0, 10}, {272, 450}, palette::kCard, "panel")->gameObject();
  b.Key(titleKey, card, {0, -18}, {210, 30}, kTitle, Anchor::Top());
  CloseButton(b, closeName, card, std::move(onClose));
  return card;
}

}  // namespace

void BuildBoardPanels(MenuBuild& b) {
  MenuManager* m = b.mm();

  GameObject* own = SidePanel(b, "EditorContainer", "my_mahjong2", "CloseEditorMode", [m] { m->CloseEditorMode(); },
                              &m->EditorContainer);
  Button* create = b.TextButton("CreateNewMahjong", own, {0, 140}, {224, 50}, palette::kJade, [m] { m->CreateNewMahjong(); });
  b.Key("create_new", create->gameObject(), {0, 0}, {224, 50}, kOnButton);
  m->nothing_yet = b.Key("nothing_yet", own, {0, -10}, {232, 170}, kBody)->gameObject();
  m->nothing_yet->SetActive(false);

  GameObject* com = SidePanel(b, "CommunityContainer", "community", "CloseCommunityMode", [m] { m->CloseCommunityMode(); },
                              &m->CommunityContainer);
  // The two categories; the chosen one is light with a dark label.
  Image* popular = TintedBox(b.kit, b.art, "MostPopularBtn", com, {-62, 140}, {120, 42}, palette::kGold, "button");
  b.Key("most_popular", popular->gameObject(), {0, 0}, {116, 40}, {14, palette::kInk, FontStyle::Bold});
  Image* latest = TintedBox(b.kit, b.art, "LatestBtn", com, {62, 140}, {120, 42}, palette::kButton, "button");
  b.Key("latest", latest->gameObject(), {0, 0}, {116, 40}, {14, palette::kCream, FontStyle::Bold});
  b.lang.btnMostPopular = popular->gameObject();
  b.lang.btnLatest = latest->gameObject();
  m->messageCom = b.kit.Label("messageCom", com, "", {0, 10}, {232, 120}, kBody);
  m->messageCom->gameObject()->SetActive(false);

  // The ad panel that would go with the level pages; this build shows none.
  m->NativeAdContainer = TintedBox(b.kit, b.art, "NativeAdContainer", b.stage, {kStageWidth, -80}, {280, 90},
                                   {0.1f, 0.1f, 0.1f, 0.6f}, "panel")->gameObject();
}

void BuildOptionsPanel(MenuBuild& b) {
  MenuManager* m = b.mm();
  UiKit& kit = b.kit;
  GameObject* card = b.RisingPanel("OptionContainer", {272, 390}, &m->OptionContainer);
  b.Key("options", card, {0, -18}, {210, 30}, kTitle, Anchor::Top());
  CloseButton(b, "HideOption", card, [m] { m->HideOption(); });

  // The two switches read their state from the name of the picture they show.
  m->SpriteSound = b.art.Get("icon_sound", palette::kJade, StandIn::Disc, "sound");
  m->SpriteNoSound = b.art.Get("icon_nosound", {0.55f, 0.5f, 0.47f, 1}, StandIn::Disc, "nosound");
  m->SpriteZoom = b.art.Get("icon_zoom", palette::kJade, StandIn::Disc, "zoom");
  m->SpriteNoZoom = b.art.Get("icon_nozoom", {0.55f, 0.5f, 0.47f, 1}, StandIn::Disc, "nozoom");
  Button* sound = b.Wrapped("soundBtn", "TurnOffOnSound", card, {-62, 100}, {64, 64}, "icon_sound", palette::kJade,
                            [m] { m->TurnOffOnSound(); });
  m->soundBtn = sound->gameObject()->GetComponent<Image>();
  m->soundBtn->sprite = m->SpriteSound;
  b.Key("sound", card, {-62, 52}, {120, 22}, kBody);
  Button* zoom = b.Wrapped("autoZoomBtn", "TurnOffOnAutoZoom", card, {62, 100}, {64, 64}, "icon_zoom", palette::kJade,
                           [m] { m->TurnOffOnAutoZoom(); });
  m->autoZoomBtn = zoom->gameObject()->GetComponent<Image>();
  m->autoZoomBtn->sprite = m->SpriteZoom;
  b.Key("autozoom", card, {62, 52}, {120, 22}, kBody);

  Languages_Menu* lang = &b.lang;
  Button* language = b.TextButton("ShowLanguageChoice", card, {0, -10}, {214, 46}, palette::kButton,
                                  [lang] { lang->ShowLanguageChoice(); });
  b.Key("languageBtn", language->gameObject(), {0, 0}, {214, 46}, kOnButton);
  Caption(b, b.TextButton("RateTheApp", card, {0, -66}, {214, 46}, palette::kButton, [m] { m->RateTheApp(); }),
          "Rate the app");
  Caption(b, b.TextButton("OpenDataSettingsBtn", card, {0, -122}, {214, 46}, {0.45f, 0.42f, 0.38f, 1},
                          [m] { m->OpenDataSettingsBtn(); }),
          "Privacy settings");

  // The language chooser covers the panel's card; one button per language that is ready.
  GameObject* chooser = TintedBox(kit, b.art, "languageContainer", card, {0, 0}, {0, 0}, palette::kCard, "panel",
                                  Anchor::Stretch())->gameObject();
  kit.Label("languageTitle", chooser, "Language", {0, -18}, {210, 30}, kTitle, Anchor::Top());
  GameObject* closeChooser = CloseButton(b, "HideLanguageChoice", chooser, {})->gameObject();
  closeChooser->GetComponent<Button>()->AddListener([chooser] { chooser->SetActive(false); });
  float y = 110;
  for (const std::string& name : Languages_Menu::ReadyLanguages()) {
    Button* pick = b.TextButton("ChooseLanguage_" + name, chooser, {0, y}, {214, 46}, palette::kButton,
                                [lang, name] { lang->ChooseLanguage(name); });
    Caption(b, pick, name);
    y -= 56;
  }
  chooser->SetActive(false);
  b.lang.languageContainer = chooser;
}

void BuildMessagesPanel(MenuBuild& b) {
  MenuManager* m = b.mm();
  GameObject* card = b.RisingPanel("MsgContainer", {272, 420}, &m->MsgContainer);
  b.Key("issue", card, {0, -18}, {210, 30}, kTitle, Anchor::Top());
  CloseButton(b, "HideMsg", card, [m] { m->HideMsg(); });
  b.kit.Label("msgPlaceholder", card, "Your messages with our team will appear here.", {0, 20}, {230, 80}, kBody);
}

void BuildRewardedPanel(MenuBuild& b) {
  MenuManager* m = b.mm();
  UiKit& kit = b.kit;
  GameObject* panel = kit.Node("RewardedOption", b.canvas, {0, 0}, {0, 0}, Anchor::Stretch());
  kit.Box("RewardedOptionDim", panel, {0, 0}, {0, 0}, palette::kDim, {}, Anchor::Stretch());
  GameObject* card = TintedBox(kit, b.art, "RewardedOptionCard", panel, {0, 0}, {268, 350}, palette::kCard, "panel")
                         ->gameObject();
  m->RewardedOption = panel;
  m->rewardedCloseBtn = CloseButton(b, "CloseRewardedOption", card, [m] { m->CloseRewardedOption(); })->gameObject();
  b.art.Picture("giftPicture", card, {0, 124}, {60, 60}, "gift", palette::kGold, StandIn::Disc)->raycastTarget = false;

  // The question sits in a holder so that its own position is the one the catalogue sets.
  GameObject* holder = kit.Node("questionHolder", card, {0, 62}, {260, 160});
  m->rewardedQuestion = b.Key("watch_video_earn2000", holder, {0, -40}, {250, 150}, {36, palette::kInk})
                            ->gameObject();
  m->rewardedLoading = b.Key("rewarded_loading", card, {0, 22}, {240, 40}, {22, palette::kInk})->gameObject();
  m->rewardedResult = b.Key("rewarded_won", card, {0, 22}, {240, 50}, {30, palette::kJade, FontStyle::Bold})->gameObject();
  m->rewardedFourth = b.Key("rewarded_not_available", card, {0, 22}, {240, 70}, {20, palette::kInk})->gameObject();
  Button* watch = b.TextButton("PlayRewarded", card, {0, -130}, {190, 52}, palette::kGold, [m] { m->PlayRewarded(); });
  Caption(b, watch, "Watch", {20, palette::kInk, FontStyle::Bold});
  m->rewardedWatchBtn = watch->gameObject();
  Button* ok = b.TextButton("CloseRewardedOption", card, {0, -130}, {150, 52}, palette::kJade, [m] { m->CloseRewardedOption(); });
  Caption(b, ok, "OK", {20, palette::kCream, FontStyle::Bold});
  m->rewardedOkBtn = ok->gameObject();
  for (GameObject* o : {m->rewardedLoading, m->rewardedResult, m->rewardedFourth, m->rewardedOkBtn}) o->SetActive(false);
  panel->SetActive(false);
}

}  // namespace scenes
