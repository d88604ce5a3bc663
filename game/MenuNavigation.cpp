/*
 * Holds the menu's moves as one constant table, with the rules that say whether a move may start
 * and what state it leaves. A row is fetched by id or as a panel's way back, tested with Allows
 * against the panel in front, and recorded with Apply. Apply checks nothing itself, so Allows has
 * to be asked first. The moving flag is read and cleared here but set by the code that runs the
 * slides.
 */
#include "game/MenuNavigation.h"

#include <iterator>

namespace {

using P = MenuPanel;
using S = MenuSlide;
using Id = MenuMoveId;

// The count must equal the number of slides listed. Unlisted places in the array are zero, which
// reads as an Intro slide with dir 0, so a count too high would add such steps and one too low
// would drop the last slides.
constexpr MenuMove Row(Id id, const char* handler, P from, P to, std::array<SlideStep, 4> slides, uint8_t count,
                       bool interstitial, bool back = false, bool stopsPageSwipes = false, const char* sound = "btn") {
  return {id, handler, from, to, slides, count, sound, interstitial, back, stopsPageSwipes};
}

// The page turns slide the leaving and the arriving page themselves; their rows hold no slides.
constexpr MenuMove kMoves[] = {
    Row(Id::Play, "StartButton", P::Intro, P::ModeChoice, {{{S::Intro, -1}, {S::ModeChoice, -1}, {S::Background, -1}}},
        3, true),
    Row(Id::ModeChoiceToIntro, "Show_previous_levels", P::ModeChoice, P::Intro,
        {{{S::Intro, 1}, {S::ModeChoice, 1}, {S::Background, 1}}}, 3, false, true),
    Row(Id::ClassicMode, "ClassicModeButton", P::ModeChoice, P::LevelPage,
        {{{S::ModeChoice, -1}, {S::LevelPage, -1}, {S::Background, -1}, {S::AdPanel, -1}}}, 4, true),
    Row(Id::LevelPageToIntro, "BackToIntro", P::LevelPage, P::Intro,
        {{{S::Intro, 1}, {S::LevelPage, 1}, {S::Background, 1}, {S::AdPanel, 1}}}, 4, true),
    Row(Id::OwnBoards, "EditorMode", P::ModeChoice, P::OwnBoards,
        {{{S::Intro, -1}, {S::ModeChoice, -1}, {S::Background, -1}, {S::OwnBoards, -1}}}, 4, true),
    Row(Id::CloseOwnBoards, "CloseEditorMode", P::OwnBoards, P::ModeChoice,
        {{{S::Intro, 1}, {S::ModeChoice, 1}, {S::Background, 1}, {S::OwnBoards, 1}}}, 4, false, true),
    Row(Id::OwnBoardsNotice, "ShowEditorAd", P::OwnBoards, P::OwnBoardsNotice,
        {{{S::OwnBoards, -1}, {S::Background, -1}}}, 2, false),
    Row(Id::CloseOwnBoardsNotice, "CloseEditorAd", P::OwnBoardsNotice, P::OwnBoards,
        {{{S::Background, 1}, {S::OwnBoards, 1}}}, 2, false, true),
    Row(Id::Community, "CommunityMode", P::ModeChoice, P::Community,
        {{{S::Intro, -1}, {S::ModeChoice, -1}, {S::Background, -1}, {S::Community, -1}}}, 4, true),
    Row(Id::CloseCommunity, "CloseCommunityMode", P::Community, P::ModeChoice,
        {{{S::Intro, 1}, {S::ModeChoice, 1}, {S::Community, 1}, {S::Background, 1}}}, 4, false, true),
    Row(Id::CommunityDownload, "ShowCommunityDownload", P::Community, P::CommunityDownload,
        {{{S::Community, -1}, {S::Background, -1}}}, 2, false),
    Row(Id::CloseCommunityDownload, "AcceptCommunityError", P::CommunityDownload, P::Community,
        {{{S::Community, 1}, {S::Background, 1}}}, 2, false, true),
    Row(Id::NextPage, "Show_next_levels", P::LevelPage, P::LevelPage, {}, 0, true),
    Row(Id::PreviousPage, "Show_previous_levels", P::LevelPage, P::LevelPage, {}, 0, true, true),
    Row(Id::FirstPageToModeChoice, "Show_previous_levels", P::LevelPage, P::ModeChoice,
        {{{S::ModeChoice, 1}, {S::LevelPage, 1}, {S::Background, 1}, {S::AdPanel, 1}}}, 4, false, false, false,
        nullptr),
    Row(Id::ShowCustomize, "DisplayCustomize", P::None, P::Customize,
        {{{S::LevelPageHeight, 1}, {S::IntroHeight, 1}, {S::Customize, 0}}}, 3, false),
    Row(Id::HideCustomize, "HideCustomize", P::Customize, P::None,
        {{{S::LevelPageHeight, 0}, {S::IntroHeight, 0}, {S::Customize, 1}}}, 3, false, true),
    Row(Id::ShowOptions, "DisplayOption", P::None, P::Options, {{{S::IntroHeight, 1}, {S::Options, 0}}}, 2, false,
        false, true),
    Row(Id::HideOptions, "HideOption", P::Options, P::None, {{{S::IntroHeight, 0}, {S::Options, 1}}}, 2, false, true),
    Row(Id::ShowMessages, "DisplayMsg", P::None, P::Messages, {{{S::IntroHeight, 1}, {S::Messages, 0}}}, 2, false),
    Row(Id::HideMessages, "HideMsg", P::Messages, P::None, {{{S::IntroHeight, 0}, {S::Messages, 1}}}, 2, false, true),
    Row(Id::CloseBuyMenu, "CloseBuyMenu", P::Purchase, P::Customize, {}, 0, false, true),
};

// MoveOf uses the id as an index, so row i must carry id i. A new id needs its row at the same
// position, and a misplaced row stops the build.
constexpr bool InIdOrder() {
  for (size_t i = 0; i < std::size(kMoves); ++i)
    if (static_cast<size_t>(kMoves[i].id) != i) return false;
  return true;
}
static_assert(InIdOrder(), "the moves are listed in MenuMoveId order");

}  // namespace

std::span<const MenuMove> MenuMoves() { return kMoves; }

const MenuMove& MoveOf(MenuMoveId id) { return kMoves[static_cast<size_t>(id)]; }

// The first match wins, so a panel should have one back row at most. The level page has several
// rows leading away, but only PreviousPage is marked back.
const MenuMove* BackMoveOf(MenuPanel panel) {
  for (const MenuMove& m : kMoves)
    if (m.back && m.from == panel) return &m;
  return nullptr;
}

// Relies on the enum order: None comes before this range and the rising panels after it, so a new
// sideways panel belongs between the two ends.
bool IsSideways(MenuPanel p) { return p >= MenuPanel::Intro && p <= MenuPanel::CommunityDownload; }

// The popup is not kept in risen; the caller reports it, and it counts only while the customize
// panel is up.
MenuPanel MenuNavigation::Current(bool purchase) const {
  if (purchase && risen == MenuPanel::Customize) return MenuPanel::Purchase;
  return risen != MenuPanel::None ? risen : shown;
}

// With the popup open the panel in front is Purchase, so CloseBuyMenu may start and HideCustomize
// may not. With Options risen, ShowMessages is refused, as its None needs a sideways panel in
// front.
bool MenuNavigation::Allows(const MenuMove& move, bool purchase) const {
  if (moving) return false;
  const MenuPanel now = Current(purchase);
  if (move.from == MenuPanel::None) return IsSideways(now);
  return move.from == now;
}

void MenuNavigation::Apply(const MenuMove& move) {
  if (move.stopsPageSwipes && shown == MenuPanel::LevelPage) pageSwipes = false;
  if (move.from == MenuPanel::Purchase) return;  // the shop's popup goes; the customize panel stays
  if (IsSideways(move.to)) {
    // Must read shown before the next line overwrites it. A page turn goes from LevelPage to
    // LevelPage and keeps swipes as they were; arriving from another panel turns them on again.
    if (move.to == MenuPanel::LevelPage && shown != MenuPanel::LevelPage) pageSwipes = true;
    shown = move.to;
    risen = MenuPanel::None;
  } else {
    // The sideways panel in shown is left alone, so it is in front again once risen is None.
    risen = move.to;  // a panel rises, or (None) the risen one goes down
  }
}

// Expects a sideways panel, which is not checked. Clearing moving lets the next move start even if
// a slide was under way.
void MenuNavigation::Place(MenuPanel panel) {
  shown = panel;
  risen = MenuPanel::None;
  pageSwipes = true;
  moving = false;
}
