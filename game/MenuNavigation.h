#pragma once
// Where the menu stands and how it may move: the panel shown, the panel risen over it, and one table
// of every move between panels (from, to, the slides it starts, its sound, whether it asks for an
// interstitial). The back key takes the move the table names as the shown panel's way back.
// Pure data and rules; the menu's controller runs the slides.
#include <array>
#include <cstdint>
#include <span>

enum class MenuPanel : uint8_t {
  None,  // nothing risen
  // sideways panels: one of them is always the one shown
  Intro,
  ModeChoice,
  LevelPage,
  OwnBoards,
  OwnBoardsNotice,    // a notice over the own boards (the panel slid one step further)
  Community,
  CommunityDownload,  // the community panel's download and error page
  // panels that rise from below over the sideways one
  Customize,
  Options,
  Messages,
  Purchase,  // the buy-with-coins popup, over the customize panel
};

// What a move slides. Sideways slides move a panel by dir × the panel width from where it stands
// (the background by dir steps); the others go to a place named by dir.
enum class MenuSlide : uint8_t {
  Intro,
  ModeChoice,
  LevelPage,  // the page on screen
  OwnBoards,
  Community,
  AdPanel,          // only when the scene shows the ad panel
  Background,       // one step per dir; it never holds the menu still
  IntroHeight,      // intro and mode choice together, to height dir × panel height
  LevelPageHeight,  // the page to (0, dir × panel height), only when the level page is the one shown
  Customize,        // the rising panels: 0 shown at (0, 0), 1 down at (0, −panel height)
  Options,
  Messages,
};

struct SlideStep {
  MenuSlide slide;
  int8_t dir;
};

enum class MenuMoveId : uint8_t {
  Play,                  // StartButton
  ModeChoiceToIntro,     // Show_previous_levels on the mode choice
  ClassicMode,           // ClassicModeButton
  LevelPageToIntro,      // BackToIntro
  OwnBoards,             // EditorMode
  CloseOwnBoards,        // CloseEditorMode
  OwnBoardsNotice,       // ShowEditorAd
  CloseOwnBoardsNotice,  // CloseEditorAd
  Community,             // CommunityMode
  CloseCommunity,        // CloseCommunityMode
  CommunityDownload,     // ShowCommunityDownload (a board's download starts)
  CloseCommunityDownload,  // AcceptCommunityError
  NextPage,              // Show_next_levels, a left swipe, MoveToCurrentLevel
  PreviousPage,          // Show_previous_levels on a level page, a right swipe
  FirstPageToModeChoice,  // a previous turn from the first page goes on to the mode choice
  ShowCustomize,         // DisplayCustomize
  HideCustomize,
  ShowOptions,           // DisplayOption
  HideOptions,           // HideOption
  ShowMessages,          // DisplayMsg
  HideMessages,          // HideMsg
  CloseBuyMenu,          // the shop slides the popup and the customize panel itself
};

struct MenuMove {
  MenuMoveId id;
  const char* handler;  // the menu's handler that makes the move
  // The panel the menu must face. For a panel that rises, None: any sideways panel with nothing
  // risen over it.
  MenuPanel from;
  // Where it lands. For a risen panel going down, None: back to the sideways panel under it.
  MenuPanel to;
  std::array<SlideStep, 4> slides;
  uint8_t slideCount;
  const char* sound;  // "btn", or nullptr where the move goes on from another one
  bool interstitial;  // asks the ads facade first
  bool back;          // the back key's move on `from`
  bool stopsPageSwipes;  // the level page's swipes stay off until the page is entered again

  std::span<const SlideStep> Slides() const { return {slides.data(), slideCount}; }
};

// Every move, in MenuMoveId order.
std::span<const MenuMove> MenuMoves();
const MenuMove& MoveOf(MenuMoveId id);
// The back key's move on a panel; nullptr on the intro, where the key leaves the app.
const MenuMove* BackMoveOf(MenuPanel panel);
bool IsSideways(MenuPanel p);

// The state: the sideways panel shown, the panel risen over it, the level page's swipes, and
// whether a navigation slide runs (the first slide of a move to arrive ends it).
struct MenuNavigation {
  MenuPanel shown = MenuPanel::Intro;
  MenuPanel risen = MenuPanel::None;
  bool pageSwipes = true;
  bool moving = false;

  // The panel in front; `purchase` tells the shop's popup over the customize panel.
  MenuPanel Current(bool purchase = false) const;
  // The move may start now: nothing slides and the menu faces its `from`.
  bool Allows(const MenuMove& move, bool purchase = false) const;
  // The state after the move (its slides are the controller's).
  void Apply(const MenuMove& move);
  // Puts the menu on a sideways panel at once, with nothing risen (a game sends it back there).
  void Place(MenuPanel panel);
};
