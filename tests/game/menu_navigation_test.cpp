// Moving between the menu's panels: one slide at a time, the back key, the panels a game sends the
// menu back to, and when the ads facade is asked for an interstitial.
#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace {

// Each test starts as a returning player on the intro, with interstitial requests already being
// counted.
struct Navigation : ::testing::Test {
  MenuFixture f;
  MenuManager* m = nullptr;
  void SetUp() override {
    f.LaterStart();
    f.WatchInterstitials();
    m = f.Open();
  }
  float X(eng::GameObject* panel) const { return panel->rectTransform()->anchoredPosition.x; }
  // Runs just the one frame in which the key is read. A slide it starts is still under way on
  // return, so callers settle before they look at positions.
  void Back() {
    f.g.e.input().FeedBack();
    f.Frames(1);
  }
};

// Had either later press been queued, the menu would have moved on from the mode choice or back to
// the intro. Intro at -320 and mode choice at 0 show that only the first press counted.
TEST_F(Navigation, APressDuringASlideIsDropped) {
  m->StartButton();
  EXPECT_TRUE(m->moving());
  m->Show_previous_levels();  // ignored, not queued
  m->ClassicModeButton();
  f.Settle();
  EXPECT_TRUE(m->facing_mid_intro());
  EXPECT_EQ(X(m->IntroContainer), -320);
  EXPECT_EQ(X(m->MidIntroContainer), 0);
  EXPECT_FALSE(m->moving());
}

// The key is pressed in three states: during a slide it does nothing, on the mode choice it leads
// back to the intro, and only on the resting intro does it ask to quit.
TEST_F(Navigation, TheBackKeyQuitsOnTheIntroButNotDuringASlide) {
  m->StartButton();
  Back();
  EXPECT_FALSE(f.g.e.quitRequested());
  f.Settle();
  Back();  // mode choice → intro
  f.Settle();
  EXPECT_TRUE(m->facing_intro());
  EXPECT_EQ(X(m->IntroContainer), 0);
  EXPECT_FALSE(f.g.e.quitRequested());
  Back();
  EXPECT_TRUE(f.g.e.quitRequested());
}

TEST_F(Navigation, BackFromAnEditedBoardTheMenuOpensOnTheOwnBoards) {
  // The request is a static that outlives the scene. It has to be set before the menu opens, and
  // opening clears it, so that a later opening starts on the intro again.
  LevelSelection::center_menu_on_editor = true;
  m = f.Open();
  EXPECT_FALSE(LevelSelection::center_menu_on_editor);
  EXPECT_TRUE(m->facing_editor());
  EXPECT_FALSE(m->facing_intro());
  EXPECT_FALSE(m->moving());
  // The panels stand in a row one width of 320 apart, as if the player had walked there: own
  // boards at 0, mode choice at -320, intro two widths away at -640. That is why the back key can
  // slide them the usual way.
  EXPECT_EQ(X(m->EditorContainer), 0);
  EXPECT_EQ(X(m->MidIntroContainer), -320);
  EXPECT_EQ(X(m->IntroContainer), -640);
  EXPECT_TRUE(m->editor_loaded);
  EXPECT_TRUE(m->nothing_yet->activeSelf());
  EXPECT_EQ(LevelSelection::mymahjong, 0);
  Back();
  f.Settle();
  EXPECT_TRUE(m->facing_mid_intro());
  EXPECT_EQ(X(m->MidIntroContainer), 0);
  EXPECT_EQ(X(m->EditorContainer), 320);
}

TEST_F(Navigation, BackFromACommunityBoardTheMenuOpensOnTheCommunityPanel) {
  LevelSelection::center_menu_on_community = true;
  m = f.Open();
  EXPECT_TRUE(m->facing_community());
  EXPECT_EQ(X(m->CommunityContainer), 0);
  EXPECT_TRUE(m->messageCom->gameObject()->activeSelf());
  EXPECT_EQ(m->messageCom->text, "You appear to be offline. Please try again later...");
  Back();
  f.Settle();
  EXPECT_TRUE(m->facing_mid_intro());
  EXPECT_EQ(X(m->CommunityContainer), 320);
}

TEST_F(Navigation, TheOwnBoardsAndCommunityPanelsSlideInAndOut) {
  m->StartButton();
  f.Settle();
  m->EditorMode();
  f.Settle();
  EXPECT_TRUE(m->facing_editor());
  EXPECT_EQ(X(m->EditorContainer), 0);
  m->CloseEditorMode();
  f.Settle();
  m->CommunityMode();
  f.Settle();
  EXPECT_TRUE(m->facing_community());
  EXPECT_EQ(X(m->CommunityContainer), 0);
  // The intro moves along although it is already out of sight: -320 behind the mode choice, -640
  // behind a panel one further. Closing the panel must bring it back to -320, or the next step
  // back would leave it off the screen.
  EXPECT_EQ(X(m->IntroContainer), -640);
  m->CloseCommunityMode();
  f.Settle();
  EXPECT_TRUE(m->facing_mid_intro());
  EXPECT_EQ(X(m->IntroContainer), -320);
}

// The lambdas read m when they are called, not when the table is built, so they act on the
// controller of the menu reopened in each pass.
TEST_F(Navigation, TheOwnBoardsNoticeAndTheCommunityDownloadPageAreReachedAndLeft) {
  struct Page {
    const char* name;
    std::function<void()> open, show;
    std::function<bool()> onPage, onPanel;
    std::function<eng::GameObject*()> panel;
  } pages[] = {{"own boards' notice", [&] { m->EditorMode(); }, [&] { m->ShowEditorAd(); },
                [&] { return m->facing_editor_ad(); }, [&] { return m->facing_editor(); },
                [&] { return m->EditorContainer; }},
               {"community download", [&] { m->CommunityMode(); }, [&] { m->ShowCommunityDownload(); },
                [&] { return m->facing_community_error(); }, [&] { return m->facing_community(); },
                [&] { return m->CommunityContainer; }}};
  for (const Page& p : pages) {
    m = f.Open();
    m->StartButton();
    f.Settle();
    p.open();
    f.Settle();
    p.show();
    EXPECT_TRUE(m->moving()) << p.name;
    f.Settle();
    EXPECT_TRUE(p.onPage()) << p.name;
    EXPECT_FALSE(p.onPanel()) << p.name;
    // The list's panel goes through three places: -320 while its page is in front, 0 once the back
    // key returns to it, and 320 when the mode choice is reached.
    EXPECT_EQ(X(p.panel()), -320) << p.name;
    Back();  // the back key leaves the page for the list
    f.Settle();
    EXPECT_TRUE(p.onPanel()) << p.name;
    EXPECT_EQ(X(p.panel()), 0) << p.name;
    Back();
    f.Settle();
    EXPECT_TRUE(m->facing_mid_intro()) << p.name;
    EXPECT_EQ(X(p.panel()), 320) << p.name;
  }
}

// The methods are called directly, as a press reaching a covered button would do, so the refusal
// has to come from the menu's own state. The options panel staying at -500 shows that it never
// rose.
TEST_F(Navigation, APanelInFrontRefusesTheButtonsOfThePanelsBehindIt) {
  m->DisplayCustomize();
  f.Settle();
  m->StartButton();  // Play sits on the intro, under the customize panel
  m->DisplayOption();
  f.Settle();
  EXPECT_TRUE(m->facing_customize());
  EXPECT_FALSE(m->facing_options());
  EXPECT_TRUE(m->facing_intro());
  EXPECT_EQ(X(m->IntroContainer), 0);
  EXPECT_EQ(m->OptionContainer->rectTransform()->anchoredPosition.y, -500);
}

// Opening and closing the options switches off the page swipes, but the level page is still in
// front. The back key must therefore turn from the page of 41 to the one of 21, not quit as it
// would on the intro.
TEST_F(Navigation, AfterTheOptionsPanelTheBackKeyOnALevelPageStillTurnsThePage) {
  f.SetPlayer(41);
  // SetUp has already opened a menu, so it is opened again to take up the level just written.
  m = f.Open();
  m->StartButton();
  f.Settle();
  m->ClassicModeButton();
  f.Settle();
  m->DisplayOption();
  f.Settle();
  m->HideOption();
  f.Settle();
  Back();
  f.Settle();
  EXPECT_FALSE(f.g.e.quitRequested());
  EXPECT_EQ(m->start_at_level, 21);
}

TEST_F(Navigation, OptionsFromALevelPageStopTheSwipes) {
  m->StartButton();
  f.Settle();
  m->ClassicModeButton();
  f.Settle();
  m->DisplayOption();
  // Checked before settling: the swipes stop as the options panel starts to rise, not when it
  // arrives.
  EXPECT_FALSE(m->facing_level());
  f.Settle();
  m->HideOption();
  f.Settle();
  f.Swipe(-60, 0.3);
  f.Settle();
  // The same swipe on a freshly entered page would have turned it to 21.
  EXPECT_EQ(m->start_at_level, 1);
}

TEST_F(Navigation, TheRisingPanelsLiftTheIntroAndComeDownAgain) {
  struct Rising {
    const char* name;
    std::function<void()> show;
    std::function<eng::GameObject*()> panel;
  } panels[] = {{"options", [&] { m->DisplayOption(); }, [&] { return m->OptionContainer; }},
                {"messages", [&] { m->DisplayMsg(); }, [&] { return m->MsgContainer; }},
                {"customize", [&] { m->DisplayCustomize(); }, [&] { return m->CustomizeContainer; }}};
  for (const Rising& r : panels) {
    r.show();
    f.Settle();
    EXPECT_EQ(r.panel()->rectTransform()->anchoredPosition.y, 0) << r.name;
    EXPECT_EQ(m->IntroContainer->rectTransform()->anchoredPosition.y, 500);
    // The mode choice waits one width to the right and is lifted with the intro, keeping its x.
    // Were it left at its old height, the two would no longer line up for the next sideways slide.
    EXPECT_EQ(m->MidIntroContainer->rectTransform()->anchoredPosition.x, 320);
    EXPECT_EQ(m->MidIntroContainer->rectTransform()->anchoredPosition.y, 500);
    Back();  // closes whichever is open
    f.Settle();
    EXPECT_EQ(r.panel()->rectTransform()->anchoredPosition.y, -500) << r.name;
    EXPECT_EQ(m->IntroContainer->rectTransform()->anchoredPosition.y, 0);
  }
  // One back press was spent on each panel. Had one of them reached the intro instead, it would
  // have asked to quit.
  EXPECT_FALSE(f.g.e.quitRequested());
}

// The steps form one walk, each starting where the last one ended, so their order matters.
// Show_previous_levels appears twice with different counts: from the mode choice it returns to the
// intro and asks for nothing, while from page 1 it returns to the mode choice and asks once.
TEST_F(Navigation, InterstitialsAreAskedForExactlyWhereTheyBelong) {
  struct Step {
    const char* what;
    std::function<void()> act;
    int asks;
  } steps[] = {
      {"Play", [&] { m->StartButton(); }, 1},
      {"back to the intro", [&] { m->Show_previous_levels(); }, 0},
      {"Play again", [&] { m->StartButton(); }, 1},
      {"own boards", [&] { m->EditorMode(); }, 1},
      {"close own boards", [&] { m->CloseEditorMode(); }, 0},
      {"community", [&] { m->CommunityMode(); }, 1},
      {"close community", [&] { m->CloseCommunityMode(); }, 0},
      {"Classic Mode", [&] { m->ClassicModeButton(); }, 1},
      {"next page", [&] { m->Show_next_levels(); }, 1},
      {"jump to the current page", [&] { m->MoveToCurrentLevel(); }, 1},
      {"back from page 1 to the mode choice", [&] { m->Show_previous_levels(); }, 1},
      {"Classic Mode again", [&] { m->ClassicModeButton(); }, 1},
      {"customize", [&] { m->DisplayCustomize(); }, 0},
      {"close customize", [&] { m->HideCustomize(); }, 0},
      {"back to the intro from a page", [&] { m->BackToIntro(); }, 1},
      {"options", [&] { m->DisplayOption(); }, 0},
      {"close options", [&] { m->HideOption(); }, 0},
      {"board of the day", [&] { m->Mahjong_of_the_day(); }, 0},
  };
  for (auto& s : steps) {
    // Taking the difference per step keeps requests from opening the menu, or from earlier steps,
    // out of the count.
    int before = f.interstitials;
    s.act();
    f.Settle();
    EXPECT_EQ(f.interstitials - before, s.asks) << s.what;
  }
  m = f.Open();
  int before = f.interstitials;
  // File 305 is level 1 in the fixture's structure. No frame runs before the check, so the request
  // has to be made within the call itself.
  m->Chose_Level(305, 1);
  EXPECT_EQ(f.interstitials - before, 1);
}

}  // namespace
