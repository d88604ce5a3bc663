// The menu's other panels: own boards (sideways), options with the language chooser and the coin
// gift (over the intro); the community and messages panels have files of their own. Each card is
// sized for its build; what it holds keeps inside the card's frame line.
#include "scenes/menu_parts.h"

using namespace eng;

namespace scenes {

namespace {

// Tints the privacy settings button; the other two buttons on the options card keep
// palette::kButton.
const Color kGrey{0.45f, 0.42f, 0.38f, 1};

struct SideLayout {
  Vec2 card;
  Vec2 create, createSize;     // own boards: the create button
  Vec2 nothing, nothingSize;   // and the notice while there are none
};

// Heights count up from the card's middle, and the two pieces must not meet: in portrait the
// create button covers 115 to 165 (140 ± 25) and the notice -95 to 75 (-10 ± 85). Widths stay
// within the card's less twice kCardInset, here 272 - 28 = 244.
const SideLayout kPortraitSide{{272, 450}, {0, 140}, {224, 50}, {0, -10}, {232, 170}};
const SideLayout kLandscapeSide{{640, 450}, {0, 126}, {340, 66}, {0, -40}, {560, 190}};

}  // namespace

// The ad box hangs on b.stage, so the stage has to be set before this is called.
void BuildBoardPanels(MenuBuild& b) {
  MenuManager* m = b.mm();
  const SideLayout& l = b.portrait ? kPortraitSide : kLandscapeSide;
  const PanelStyles& st = b.styles();

  // SidePanel returns the card, the parent of the pieces below, and hands out the panel itself
  // through its last argument. The handlers capture m and not b: b is a local of BuildMenuScene
  // and is gone by the time a button is tapped.
  GameObject* own = b.SidePanel("EditorContainer", "my_mahjong2", "CloseEditorMode", [m] { m->CloseEditorMode(); },
                                {0, b.Pick(10, 0)}, l.card, &m->EditorContainer);
  b.KeyButton("CreateNewMahjong", "create_new", own, l.create, l.createSize, palette::kJade, st.button,
              [m] { m->CreateNewMahjong(); });
  m->nothing_yet = b.Key("nothing_yet", own, l.nothing, l.nothingSize, st.body)->gameObject();
  m->nothing_yet->SetActive(false);
  BuildOwnBoardsList(b, own);

  // The ad panel that would go with the level pages; this build shows none.
  m->NativeAdContainer = b.panels.RoundedBox(b.stage, "NativeAdContainer", {b.stageSize().x, -80},
                                             {b.Pick(280, 600), 90}, {0.1f, 0.1f, 0.1f, 0.6f}, "panel")->gameObject();
}

namespace {

// One toggleX serves both switches, sound at -toggleX and zoom at +toggleX. Their labels stay
// apart only while labelSize.x is under twice toggleX: 120 against 124 in portrait.
struct OptionsLayout {
  Vec2 card;
  float toggleX, toggleY, toggleSide, labelY;
  Vec2 labelSize;
  Vec2 buttonSize;
  float firstButtonY, buttonGap;
};

// The three buttons step down by buttonGap: -10, -66, -122 in portrait. In landscape they stand at
// -30, -100, -170 and the last one ends at -200, just 6 units above the limit kCardInset sets
// (-220 + 14 = -206), so a larger gap or button there needs a taller card.
const OptionsLayout kPortraitOptions{{272, 390}, 62, 100, 64, 52, {120, 22}, {214, 46}, -10, 56};
const OptionsLayout kLandscapeOptions{{600, 440}, 150, 112, 84, 46, {260, 32}, {380, 60}, -30, 70};

}  // namespace

void BuildOptionsPanel(MenuBuild& b) {
  MenuManager* m = b.mm();
  const OptionsLayout& l = b.portrait ? kPortraitOptions : kLandscapeOptions;
  const PanelStyles& st = b.styles();
  GameObject* card = b.RisingPanel("OptionContainer", l.card, &m->OptionContainer);
  b.KeyTitle("options", card);
  b.panels.CloseButton(card, "HideOption", [m] { m->HideOption(); });

  // The two switches read their state from the name of the picture they show.
  m->SpriteSound = b.art.Get("icon_sound", palette::kJade, StandIn::Disc, "sound");
  m->SpriteNoSound = b.art.Get("icon_nosound", {0.55f, 0.5f, 0.47f, 1}, StandIn::Disc, "nosound");
  m->SpriteZoom = b.art.Get("icon_zoom", palette::kJade, StandIn::Disc, "zoom");
  m->SpriteNoZoom = b.art.Get("icon_nozoom", {0.55f, 0.5f, 0.47f, 1}, StandIn::Disc, "nozoom");
  const Vec2 side{l.toggleSide, l.toggleSide};
  Button* sound = b.Wrapped("soundBtn", "TurnOffOnSound", card, {-l.toggleX, l.toggleY}, side, "icon_sound",
                            palette::kJade, [m] { m->TurnOffOnSound(); });
  m->soundBtn = sound->gameObject()->GetComponent<Image>();
  // Set by hand because the sprite's name is the switch's state: it has to be the one named
  // "sound" from the start. The zoom switch needs the same.
  m->soundBtn->sprite = m->SpriteSound;
  b.Key("sound", card, {-l.toggleX, l.labelY}, l.labelSize, st.body);
  Button* zoom = b.Wrapped("autoZoomBtn", "TurnOffOnAutoZoom", card, {l.toggleX, l.toggleY}, side, "icon_zoom",
                           palette::kJade, [m] { m->TurnOffOnAutoZoom(); });
  m->autoZoomBtn = zoom->gameObject()->GetComponent<Image>();
  m->autoZoomBtn->sprite = m->SpriteZoom;
  b.Key("autozoom", card, {l.toggleX, l.labelY}, l.labelSize, st.body);

  // Copied to a pointer so that the handler does not hold on to b.
  Languages_Menu* lang = &b.lang;
  float y = l.firstButtonY;
  b.KeyButton("ShowLanguageChoice", "languageBtn", card, {0, y}, l.buttonSize, palette::kButton, st.button,
              [lang] { lang->ShowLanguageChoice(); });
  y -= l.buttonGap;
  // TextButton makes no catalogue entry, so LabelOf finds the label and it is entered under its
  // key here, as for the privacy button below.
  b.lang.elements["rate"] = PanelKit::LabelOf(
      b.panels.TextButton(card, "RateTheApp", b.lang.EnglishText("rate"), {0, y}, l.buttonSize, [m] { m->RateTheApp(); }));
  y -= l.buttonGap;
  b.lang.elements["privacy_settings"] = PanelKit::LabelOf(
      b.panels.TextButton(card, "OpenDataSettingsBtn", b.lang.EnglishText("privacy_settings"), {0, y}, l.buttonSize,
                          [m] { m->OpenDataSettingsBtn(); }, kGrey));

  BuildLanguageChooser(b, card);
}

namespace {

// All states of the gift share one card: the loading line and the results stand at one point, the
// watch and OK buttons at another. Showing two from the same group would draw them over each
// other.
struct GiftLayout {
  Vec2 card;
  Vec2 picture, pictureSize;
  Vec2 holder, holderSize, question;  // the question stands in a holder, the catalogue moves it in there
  Vec2 answer;                        // where the loading line and the results stand
  float answerWidth;
  int loadingFont, resultFont, unavailableFont;
  Vec2 button, watchSize, okSize;
  int buttonFont;
};

// The question's size is the catalogue's (36 in every language), its place in the holder too.
const GiftLayout kPortraitGift{{276, 390}, {0, 148}, {56, 56}, {0, 50}, {222, 220}, {0, -40}, {0, 10}, 236,
                               22, 30, 20, {0, -150}, {190, 52}, {150, 52}, 20};
const GiftLayout kLandscapeGift{{580, 440}, {0, 160}, {76, 76}, {0, 62}, {520, 200}, {0, -40}, {0, 20}, 520,
                                30, 40, 26, {0, -164}, {290, 66}, {220, 66}, 28};

}  // namespace

void BuildRewardedPanel(MenuBuild& b) {
  MenuManager* m = b.mm();
  UiKit& kit = b.kit;
  const GiftLayout& l = b.portrait ? kPortraitGift : kLandscapeGift;
  Card gift = b.panels.DimCard(b.canvas, "RewardedOption", l.card);
  GameObject *panel = gift.layer, *card = gift.card;
  m->RewardedOption = panel;
  m->rewardedCloseBtn = b.panels.CloseButton(card, "CloseRewardedOption", [m] { m->CloseRewardedOption(); })->gameObject();
  // Decoration only, so it must not take taps.
  b.art.Picture("giftPicture", card, l.picture, l.pictureSize, "gift", palette::kGold, StandIn::Disc)->raycastTarget =
      false;

  GameObject* holder = kit.Node("questionHolder", card, l.holder, l.holderSize);
  // The place is relative to the holder: in portrait 50 - 40 = 10 on the card, with a height of
  // 220 - 20 = 200, so the text box ends at 110, below the picture's lower edge at 120.
  m->rewardedQuestion = b.Key("watch_video_earn2000", holder, l.question, {l.holderSize.x, l.holderSize.y - 20},
                              {36, palette::kInk})->gameObject();
  // The style comes by value with a size of 0, which is replaced by the build's font size. The box
  // allows 1.4 font sizes a line: 20 × 1.4 × 2 = 56 units for the two-line portrait text.
  auto answer = [&](const char* key, int font, float lines, TextStyle style) {
    style.size = font;
    return b.Key(key, card, l.answer, {l.answerWidth, font * 1.4f * lines}, style)->gameObject();
  };
  m->rewardedLoading = answer("rewarded_loading", l.loadingFont, 1, {0, palette::kInk});
  m->rewardedResult = answer("rewarded_won", l.resultFont, 1, {0, palette::kJade, FontStyle::Bold});
  m->rewardedFourth = answer("rewarded_not_available", l.unavailableFont, 2, {0, palette::kInk});
  Button* watch = b.panels.TextButton(card, "PlayRewarded", b.lang.EnglishText("watch"), l.button, l.watchSize,
                                      [m] { m->PlayRewarded(); }, palette::kGold,
                                      {l.buttonFont, palette::kInk, FontStyle::Bold});
  b.lang.elements["watch"] = PanelKit::LabelOf(watch);
  m->rewardedWatchBtn = watch->gameObject();
  // Shares its name and handler with the corner close button, so a search by name cannot tell them
  // apart; the manager keeps a pointer to each.
  Button* ok = b.panels.TextButton(card, "CloseRewardedOption", b.lang.EnglishText("ok"), l.button, l.okSize,
                                   [m] { m->CloseRewardedOption(); }, palette::kJade,
                                   {l.buttonFont, palette::kCream, FontStyle::Bold});
  b.lang.elements["ok"] = PanelKit::LabelOf(ok);
  m->rewardedOkBtn = ok->gameObject();
  // Leaves the question and the watch button as the state the panel opens in.
  for (GameObject* o : {m->rewardedLoading, m->rewardedResult, m->rewardedFourth, m->rewardedOkBtn}) o->SetActive(false);
  // The layer rests in the middle of the canvas, not off screen like the options panel, so its dim
  // would cover the menu if it stayed active.
  panel->SetActive(false);
}

}  // namespace scenes
