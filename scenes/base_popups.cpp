// The game screen's popups, each a card on a dimmed layer: the dead end's reshuffle offer, the lost
// game, the rating prompt in the chain after a victory, and the every-10-levels reward. Portrait
// stacks their buttons; landscape sets the lost card's two side by side.
#include "scenes/base_parts.h"

using namespace eng;

namespace scenes {

namespace {

// One build's measurements for all four popups. Positions count from the card's middle with y
// upwards, so in portrait the dead end's text at 35 stands above its button at -40. Both tables
// below fill the fields by position: a field added or moved here has to be added or moved in each
// of them.
struct PopupsLayout {
  // the dead end
  Vec2 shuffleCard;
  float shuffleTextY;
  Vec2 shuffleText;
  int shuffleFont;
  float shuffleButtonY;
  Vec2 shuffleButton;
  // lost
  Vec2 lostCard;
  float lostTitleY;
  Vec2 lostTitle;
  int lostTitleFont;
  float reasonY;
  Vec2 reason;
  // Restart and home share the size lostButton. Portrait parts them by y (-20 and -78), landscape
  // by x.
  Vec2 restart, home, lostButton;
  // the rating prompt; the question keeps clear of the close button in the corner
  Vec2 rateCard;
  float askY, askHeight;
  int askFont;
  float starsY, starSide, starStep, rateButtonY;
  Vec2 rateButton;
  float thanksY;
  int thanksFont;
  // every tenth level
  Vec2 rewardCard;
  float rewardTextY;
  Vec2 rewardText;
  int rewardFont;
  float coinY, coinSide, plusWidth;
  int plusFont;
  float okY;
  Vec2 okButton;
};

const PopupsLayout kPortraitPopups{
    {240, 170}, 35, {208, 50}, 18, -40, {160, 48},
    {250, 260}, 92, {222, 34}, 22, 50, {222, 48}, {0, -20}, {0, -78}, {180, 46},
    {270, 230}, 66, 52, 18, 12, 38, 44, -42, {140, 44}, -84, 12,
    {250, 220}, 60, {222, 50}, 18, 5, 36, 172, 22, -65, {140, 46}};
// The lost card's buttons are 240 wide with centres 260 apart (-130 and 130), which leaves 20
// between them.
const PopupsLayout kLandscapePopups{
    {460, 250}, 50, {420, 80}, 26, -60, {260, 64},
    {580, 300}, 92, {520, 46}, 30, 40, {520, 56}, {-130, -70}, {130, -70}, {240, 64},
    {540, 320}, 104, 48, 26, 30, 60, 76, -58, {220, 60}, -116, 17,
    {520, 300}, 80, {480, 76}, 26, -10, 50, 276, 30, -90, {220, 64}};

// The controller gets the layer, not the card, so one switch hides or shows the dimming and the
// card together. The other three popups follow the same pattern.
void BuildDeadEnd(BaseBuild& bb, const PopupsLayout& l) {
  BoardManager& b = bb.b;
  Card panel = bb.panels.DimCard(bb.canvas, "schufflecontainer", l.shuffleCard);
  b.schufflecontainer = panel.layer;
  bb.Key("no_moves2", "no_moves2", panel.card, {0, l.shuffleTextY}, l.shuffleText,
         {l.shuffleFont, palette::kInk, FontStyle::Bold});
  // Since b is itself a reference, the capture refers to the controller and not to a local of this
  // function; the tap still works after the build returns, as long as the controller outlives the
  // button.
  bb.KeyButton("Reschuffle", "shuffle", panel.card, {0, l.shuffleButtonY}, l.shuffleButton, [&b] { b.Reschuffle(); });
  b.schufflecontainer->SetActive(false);
}

void BuildLost(BaseBuild& bb, const PopupsLayout& l) {
  BoardManager& b = bb.b;
  Card panel = bb.panels.DimCard(bb.canvas, "lostcontainer", l.lostCard);
  b.lostcontainer = panel.layer;
  bb.Key("game_lost", "game_lost", panel.card, {0, l.lostTitleY}, l.lostTitle,
         {l.lostTitleFont, palette::kRed, FontStyle::Bold});
  b.lostReason = bb.Key("no_more_moves", "no_more_moves", panel.card, {0, l.reasonY}, l.reason, bb.styles().body);
  // The catalogue holds one label per key. The pause panel's similar buttons therefore use
  // restart2 and quit: with a shared key, the label built later would replace the earlier one
  // there.
  bb.KeyButton("RestartLevel", "restart", panel.card, l.restart, l.lostButton, [&b] { b.RestartLevel(); });
  bb.KeyButton("GoToHome", "main_menu", panel.card, l.home, l.lostButton, [&b] { b.GoToHome(); }, kQuietButton);
  b.lostcontainer->SetActive(false);
}

void BuildRatingPrompt(BaseBuild& bb, const PopupsLayout& l) {
  BoardManager& b = bb.b;
  Card panel = bb.panels.DimCard(bb.canvas, "ratingPopup", l.rateCard);
  b.ratingPopup = panel.layer;
  GameObject* card = panel.card;
  // The close button's room is taken off both sides, though it fills only one corner, because the
  // question is centred on the card.
  const float askWidth = l.rateCard.x - 2 * (kCardInset + bb.styles().closeSide + 4);
  bb.Key("how_do_you_like", "how_do_you_like", card, {0, l.askY}, {askWidth, l.askHeight},
         {l.askFont, palette::kInk, FontStyle::Bold});
  b.StarRatingBlock = bb.kit.Node("StarRatingBlock", card, {0, l.starsY}, {l.starStep * 5, l.starSide});
  // Star 3 is the middle: with portrait's step of 44 the centres run -88, -44, 0, 44, 88. The
  // number i is captured by value, as each button must keep its own after the loop has moved on.
  for (int i = 1; i <= 5; ++i)
    bb.kit.Btn("star" + std::to_string(i), b.StarRatingBlock, {l.starStep * (i - 3), 0}, {l.starSide, l.starSide},
               "star_empty", Color::White(), [&b, i] { b.ChoseStarRating(i); });
  b.RateBtn = bb.KeyButton("ConfirmRating", "rate_btn", card, {0, l.rateButtonY}, l.rateButton, [&b] { b.ConfirmRating(); })
                  ->gameObject();
  // Switched apart from the popup, so the card can be open with no confirm button on it.
  b.RateBtn->SetActive(false);
  bb.Key("thx_feedback", "thx_feedback", card, {0, l.thanksY}, {l.rateCard.x - 2 * kCardInset - 8, l.thanksFont * 1.5f},
         {l.thanksFont, palette::kInk});
  // The victory panel's next button may store nextaction and open this popup instead of going on.
  // Closing therefore goes through the controller; merely hiding the layer would leave that action
  // waiting.
  bb.panels.CloseButton(card, "ContinueAfterPopup", [&b] { b.ContinueAfterPopup(); });
  b.ratingPopup->SetActive(false);
}

void BuildReward10(BaseBuild& bb, const PopupsLayout& l) {
  BoardManager& b = bb.b;
  Card panel = bb.panels.DimCard(bb.canvas, "Rewarded10level", l.rewardCard);
  b.Rewarded10level = panel.layer;
  GameObject* card = panel.card;
  bb.Key("levelreward10", "levelreward10", card, {0, l.rewardTextY}, l.rewardText,
         {l.rewardFont, palette::kInk, FontStyle::Bold});
  // The coin, then the amount beside it; the pair is centred on the card.
  const float gap = l.coinSide * 0.25f;
  // The row's left edge. In portrait the row is 36 + 9 + 172 = 217 wide, so left is -108.5, the
  // coin's centre -90.5 and the amount's centre 22.5.
  const float left = -(l.coinSide + gap + l.plusWidth) / 2;
  bb.kit.Box("rewardCoin", card, {left + l.coinSide / 2, l.coinY}, {l.coinSide, l.coinSide}, palette::kGold, "coin");
  // Aligned left so that the amount starts right after the gap, however short its translation is
  // in the box.
  bb.Key("plus1000coins", "plus1000coins", card, {left + l.coinSide + gap + l.plusWidth / 2, l.coinY},
         {l.plusWidth, l.plusFont * 1.5f}, {l.plusFont, palette::kInk, FontStyle::Bold, TextAnchor::MiddleLeft});
  bb.KeyButton("CloseReward10level", "ok", card, {0, l.okY}, l.okButton, [&b] { b.CloseReward10level(); });
  b.Rewarded10level->SetActive(false);
}

// Both tables are constants that last as long as the program, so the reference stays valid.
const PopupsLayout& PopupsFor(bool portrait) { return portrait ? kPortraitPopups : kLandscapePopups; }

}  // namespace

void BuildEndPopups(BaseBuild& bb) {
  BuildDeadEnd(bb, PopupsFor(bb.portrait));
  BuildLost(bb, PopupsFor(bb.portrait));
}

// Kept apart from BuildEndPopups because BuildBasePanels builds the sliding panel between the two
// calls.
void BuildLaterPopups(BaseBuild& bb) {
  BuildRatingPrompt(bb, PopupsFor(bb.portrait));
  BuildReward10(bb, PopupsFor(bb.portrait));
}

}  // namespace scenes
