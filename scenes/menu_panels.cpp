// The menu's other panels: own boards and community (sideways), options with the language
// chooser, messages and the coin gift (over the intro).
#include "scenes/menu_parts.h"

using namespace eng;

namespace scenes {

namespace {

const TextStyle kBody{15, palette::kInk};
const TextStyle kOnButton{16, palette::kCream, FontStyle::Bold};

// A sideways panel resting one width to the right: a card with a title and a close button.
GameObject* SidePanel(MenuBuild& b, const std::string& name, const std::string& titleKey, const std::string& closeName,
                      std::function<void()> onClose, GameObject** panelOut) {
  GameObject* panel = b.kit.Node(name, b.stage, {kStageWidth, 0}, {kStageWidth, kStageHeight});
  *panelOut = panel;
  GameObject* card = b.panels.CardBox(panel, name + "Card", {0, 10}, {272, 450});
  b.lang.elements[titleKey] = b.panels.Title(card, titleKey, b.lang.EnglishText(titleKey));
  b.panels.CloseButton(card, closeName, std::move(onClose));
  return card;
}

}  // namespace

void BuildBoardPanels(MenuBuild& b) {
  MenuManager* m = b.mm();

  GameObject* own = SidePanel(b, "EditorContainer", "my_mahjong2", "CloseEditorMode", [m] { m->CloseEditorMode(); },
                              &m->EditorContainer);
  b.KeyButton("CreateNewMahjong", "create_new", own, {0, 140}, {224, 50}, palette::kJade, kOnButton,
              [m] { m->CreateNewMahjong(); });
  m->nothing_yet = b.Key("nothing_yet", own, {0, -10}, {232, 170}, kBody)->gameObject();
  m->nothing_yet->SetActive(false);

  GameObject* com = SidePanel(b, "CommunityContainer", "community", "CloseCommunityMode", [m] { m->CloseCommunityMode(); },
                              &m->CommunityContainer);
  // The two categories; the chosen one is light with a dark label.
  Image* popular = b.panels.RoundedBox(com, "MostPopularBtn", {-62, 140}, {120, 42}, palette::kGold, "button");
  b.Key("most_popular", popular->gameObject(), {0, 0}, {116, 40}, {14, palette::kInk, FontStyle::Bold});
  Image* latest = b.panels.RoundedBox(com, "LatestBtn", {62, 140}, {120, 42}, palette::kButton, "button");
  b.Key("latest", latest->gameObject(), {0, 0}, {116, 40}, {14, palette::kCream, FontStyle::Bold});
  b.lang.btnMostPopular = popular->gameObject();
  b.lang.btnLatest = latest->gameObject();
  m->messageCom = b.kit.Label("messageCom", com, "", {0, 10}, {232, 120}, kBody);
  m->messageCom->gameObject()->SetActive(false);

  // The ad panel that would go with the level pages; this build shows none.
  m->NativeAdContainer = b.panels.RoundedBox(b.stage, "NativeAdContainer", {kStageWidth, -80}, {280, 90},
                                   {0.1f, 0.1f, 0.1f, 0.6f}, "panel")->gameObject();
}

void BuildOptionsPanel(MenuBuild& b) {
  MenuManager* m = b.mm();
  GameObject* card = b.RisingPanel("OptionContainer", {272, 390}, &m->OptionContainer);
  b.lang.elements["options"] = b.panels.Title(card, "options", b.lang.EnglishText("options"));
  b.panels.CloseButton(card, "HideOption", [m] { m->HideOption(); });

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
  b.KeyButton("ShowLanguageChoice", "languageBtn", card, {0, -10}, {214, 46}, palette::kButton, kOnButton,
              [lang] { lang->ShowLanguageChoice(); });
  b.lang.elements["rate"] = PanelKit::LabelOf(
      b.panels.TextButton(card, "RateTheApp", b.lang.EnglishText("rate"), {0, -66}, {214, 46}, [m] { m->RateTheApp(); }));
  b.lang.elements["privacy_settings"] = PanelKit::LabelOf(
      b.panels.TextButton(card, "OpenDataSettingsBtn", b.lang.EnglishText("privacy_settings"), {0, -122}, {214, 46},
                          [m] { m->OpenDataSettingsBtn(); }, {0.45f, 0.42f, 0.38f, 1}));

  BuildLanguageChooser(b, card);
}

void BuildMessagesPanel(MenuBuild& b) {
  MenuManager* m = b.mm();
  GameObject* card = b.RisingPanel("MsgContainer", {272, 420}, &m->MsgContainer);
  b.lang.elements["issue"] = b.panels.Title(card, "issue", b.lang.EnglishText("issue"));
  b.panels.CloseButton(card, "HideMsg", [m] { m->HideMsg(); });
  b.kit.Label("msgPlaceholder", card, "Your messages with our team will appear here.", {0, 20}, {230, 80}, kBody);
}

void BuildRewardedPanel(MenuBuild& b) {
  MenuManager* m = b.mm();
  UiKit& kit = b.kit;
  Card gift = b.panels.DimCard(b.canvas, "RewardedOption", {268, 350});
  GameObject *panel = gift.layer, *card = gift.card;
  m->RewardedOption = panel;
  m->rewardedCloseBtn = b.panels.CloseButton(card, "CloseRewardedOption", [m] { m->CloseRewardedOption(); })->gameObject();
  b.art.Picture("giftPicture", card, {0, 124}, {60, 60}, "gift", palette::kGold, StandIn::Disc)->raycastTarget = false;

  // The question sits in a holder so that its own position is the one the catalogue sets.
  GameObject* holder = kit.Node("questionHolder", card, {0, 62}, {260, 160});
  m->rewardedQuestion = b.Key("watch_video_earn2000", holder, {0, -40}, {250, 150}, {36, palette::kInk})
                            ->gameObject();
  m->rewardedLoading = b.Key("rewarded_loading", card, {0, 22}, {240, 40}, {22, palette::kInk})->gameObject();
  m->rewardedResult = b.Key("rewarded_won", card, {0, 22}, {240, 50}, {30, palette::kJade, FontStyle::Bold})->gameObject();
  m->rewardedFourth = b.Key("rewarded_not_available", card, {0, 22}, {240, 70}, {20, palette::kInk})->gameObject();
  Button* watch = b.panels.TextButton(card, "PlayRewarded", b.lang.EnglishText("watch"), {0, -130}, {190, 52},
                                      [m] { m->PlayRewarded(); }, palette::kGold, {20, palette::kInk, FontStyle::Bold});
  b.lang.elements["watch"] = PanelKit::LabelOf(watch);
  m->rewardedWatchBtn = watch->gameObject();
  Button* ok = b.panels.TextButton(card, "CloseRewardedOption", b.lang.EnglishText("ok"), {0, -130}, {150, 52},
                                   [m] { m->CloseRewardedOption(); }, palette::kJade, {20, palette::kCream, FontStyle::Bold});
  b.lang.elements["ok"] = PanelKit::LabelOf(ok);
  m->rewardedOkBtn = ok->gameObject();
  for (GameObject* o : {m->rewardedLoading, m->rewardedResult, m->rewardedFourth, m->rewardedOkBtn}) o->SetActive(false);
  panel->SetActive(false);
}

}  // namespace scenes
