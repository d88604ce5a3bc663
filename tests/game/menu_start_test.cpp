// The menu's opening: a new player, the welcome tutorial, later starts with their entrance and hand
// hints, the support thread's first message, the notice another screen leaves, and the catalogue.
#include <gtest/gtest.h>

#include "game/Languages_Menu.h"
#include "game/SupportThread.h"
#include "menu_fixture.h"
#include "platform/core/renderers.h"
#include "platform/doc/lenient.h"

namespace {

TEST(MenuStart, ANewPlayerGetsTheDefaultsAndTheWelcomeTutorialOnly) {
  MenuFixture f;
  MenuManager* m = f.Open();
  ASSERT_NE(m, nullptr);
  auto data = f.g.ReadPlayerData();
  EXPECT_EQ(data.dump(), R"({"level":"1","coins":"2000","data":[]})");
  EXPECT_EQ(m->current_level, 1);
  EXPECT_EQ(m->current_coins, 2000);
  EXPECT_EQ(m->level_count, 300);
  EXPECT_EQ(m->start_at_level, 1);
  EXPECT_EQ(m->coin_text_count->text, "2,000");
  EXPECT_EQ(m->StarsCollectedText->text, "0 / 900");

  // Only the tutorial canvas: the menu's own canvas waits, and no entrance animation runs.
  EXPECT_TRUE(f.Shown("canvasTutorial"));
  EXPECT_FALSE(m->canvas->activeSelf());
  EXPECT_FALSE(m->blackScreenIntro->gameObject()->activeSelf());
  EXPECT_EQ(f.g.prefs->GetInt("menu_tutorial"), 0);
  EXPECT_EQ(f.g.prefs->GetString("adwords_conversion"), "ok");

  // Its play button starts level 1 (file 305) through the loading screen.
  f.Wait(3);
  f.Press("tutorialStartBtn");
  EXPECT_EQ(LevelSelection::game_id, 305);
  EXPECT_EQ(LevelSelection::level, 1);
  EXPECT_FALSE(LevelSelection::game_of_the_day);
  EXPECT_FALSE(f.Shown("canvasTutorial"));
  EXPECT_TRUE(m->loadingCanvas->activeSelf());
  f.Frames(1);
  EXPECT_EQ(f.g.e.activeScene(), "base");
}

TEST(MenuStart, TheFirstReturnShowsTheEntranceAndBothHandsOnce) {
  MenuFixture f;
  f.Open();
  f.g.e.LoadSceneNow("main_menu");  // back from level 1
  MenuManager* m = f.menu();
  EXPECT_TRUE(m->canvas->activeSelf());
  EXPECT_FALSE(f.Shown("canvasTutorial"));
  EXPECT_TRUE(m->blackScreenIntro->gameObject()->activeSelf());
  EXPECT_TRUE(m->showHandHint);
  EXPECT_EQ(f.g.prefs->GetInt("menu_tutorial"), 1);
  // The play button starts 20 higher and glides back.
  EXPECT_NEAR(m->playButton->rectTransform()->anchoredPosition.y, 20, 0.5);
  f.Wait(2.5);
  EXPECT_FALSE(m->blackScreenIntro->gameObject()->activeSelf());
  EXPECT_TRUE(m->handIntro->gameObject()->activeSelf());
  f.Wait(2);
  EXPECT_NEAR(m->playButton->rectTransform()->anchoredPosition.y, 0, 0.5);

  m->StartButton();
  EXPECT_FALSE(m->showHandHint);
  f.Wait(1.5);
  EXPECT_TRUE(m->handMidIntro->gameObject()->activeSelf());
  f.Wait(3);
  EXPECT_FALSE(m->handMidIntro->gameObject()->activeSelf());

  // The next start shows no hand at all.
  m = f.Open();
  EXPECT_FALSE(m->showHandHint);
  f.Wait(4);
  EXPECT_FALSE(m->handIntro->gameObject()->activeSelf());
}

TEST(MenuStart, ALaterStartWithoutTheTutorialMarkSetsItAndShowsNoHand) {
  MenuFixture f;
  f.g.prefs->SetString("adwords_conversion", "ok");
  MenuManager* m = f.Open();
  EXPECT_EQ(f.g.prefs->GetInt("menu_tutorial"), 1);
  EXPECT_FALSE(m->showHandHint);
}

TEST(MenuStart, TheSupportThreadStartsWithTheWelcomeAndTheUnreadMark) {
  MenuFixture f;
  f.LaterStart();
  MenuManager* m = f.Open();
  auto thread = support_thread::Load(f.g.e);
  ASSERT_TRUE(thread);
  EXPECT_EQ(thread->dump(),
            R"({"data":[{"sender":"quorel","msg":"Welcome to Tesselane! We added 2000 coins to your account. Enjoy!"}]})");
  EXPECT_EQ(f.g.prefs->GetInt("notification"), 1);
  EXPECT_TRUE(m->notification->activeSelf());

  // Opening the messages clears the mark; a later start leaves the thread as it is.
  m->DisplayMsg();
  EXPECT_FALSE(m->notification->activeSelf());
  EXPECT_EQ(f.g.prefs->GetInt("notification"), 0);
  m = f.Open();
  EXPECT_FALSE(m->notification->activeSelf());
  EXPECT_EQ((*support_thread::Load(f.g.e))["data"].size(), 1u);
}

TEST(MenuStart, TheLandscapeBuildWelcomesWithTheSameTitle) {
  MenuFixture f(false);
  f.Open();
  auto thread = support_thread::Load(f.g.e);
  ASSERT_TRUE(thread);
  EXPECT_EQ((*thread)["data"][0]["msg"], "Welcome to Tesselane! We added 2000 coins to your account. Enjoy!");
  EXPECT_EQ(f.g.e.activeScene(), "main_menu_landscape");
}

TEST(MenuStart, ANoticeFromAnotherScreenShowsForAFewSecondsOnce) {
  MenuFixture f;
  f.LaterStart();
  LevelSelection::menu_message = "This board could not be played.";
  MenuManager* m = f.Open();
  EXPECT_TRUE(m->menuMessageBanner->activeSelf());
  EXPECT_EQ(m->menuMessageText->text, "This board could not be played.");
  EXPECT_TRUE(LevelSelection::menu_message.empty());
  f.Wait(5);
  EXPECT_FALSE(m->menuMessageBanner->activeSelf());
  m = f.Open();
  EXPECT_FALSE(m->menuMessageBanner->activeSelf());
}

// The wide background takes as long to draw as the rest of the menu's load: it is drawn once, and every
// later load shows the same pictures.
TEST(MenuStart, TheWideBackgroundIsDrawnOnceAndServesEveryLaterLoad) {
  MenuFixture f;
  f.LaterStart();
  auto strips = [&] {  // held, so that no later picture can take the place of one of these
    std::vector<std::shared_ptr<eng::Picture>> pictures;
    for (auto& o : f.g.e.objects())
      if (!o->destroyed() && o->name == "backgroundStrip")
        pictures.push_back(o->GetComponent<eng::MeshRenderer>()->material->mainTexture);
    return pictures;
  };
  f.Open();
  const auto first = strips();
  ASSERT_EQ(first.size(), 16u);
  for (const auto& p : first) ASSERT_NE(p, nullptr);
  f.Open();
  EXPECT_EQ(strips(), first);
}

TEST(MenuStart, TheBalanceIsTheLargerOfTheTwoCopies) {
  MenuFixture f;
  f.SetPlayer(1, {}, 500);
  f.g.prefs->SetInt("coins", 9000);
  EXPECT_EQ(f.Open()->coin_text_count->text, "9,000");
  f.g.prefs->SetInt("coins", 100);
  f.SetPlayer(1, {}, 900);
  MenuManager* m = f.Open();
  EXPECT_EQ(m->current_coins, 900);
  EXPECT_EQ(m->balance->text, "900     ");
}

TEST(MenuCatalogue, PickingEnglishWritesTheEnglishTextsBackAndStoresTheChoice) {
  MenuFixture f;
  f.LaterStart();
  MenuManager* m = f.Open();
  Languages_Menu* lang = m->lang;
  // What an earlier language might have left.
  lang->playMain->text = "Jouer";
  lang->playMain->fontSize = 12;
  lang->elements.at("nothing_yet")->text = "?";
  lang->mainTitle->lineSpacing = 1;
  lang->mainTitle->fontStyle = eng::FontStyle::Bold;
  lang->ShowLanguageChoice();
  EXPECT_TRUE(lang->languageContainer->activeSelf());

  lang->ChooseLanguage("English");
  EXPECT_EQ(lang->playMain->text, "Play");
  EXPECT_EQ(lang->playMain->fontSize, 30);
  EXPECT_EQ(lang->elements.at("nothing_yet")->text,
            "You don't have any mahjong yet.\n\nClick the create button to start!");
  EXPECT_EQ(lang->mainTitle->text, "Tesselane");
  EXPECT_FLOAT_EQ(lang->mainTitle->lineSpacing, 0.7f);
  EXPECT_EQ(lang->mainTitle->fontStyle, eng::FontStyle::Normal);
  EXPECT_EQ(lang->playTutorial->text, "Play");
  EXPECT_EQ(lang->playTutorial->fontSize, 30);
  EXPECT_FLOAT_EQ(lang->titleTutorial->lineSpacing, 0.7f);
  EXPECT_FALSE(lang->languageContainer->activeSelf());
  EXPECT_EQ(f.g.prefs->GetString("language"), "English");
  EXPECT_EQ(lang->Welcome("Dunmere"), "Welcome to Dunmere! We added 2000 coins to your account. Enjoy!");
}

TEST(MenuCatalogue, EveryElementKeyHasItsTextInTheScene) {
  MenuFixture f;
  MenuManager* m = f.Open();
  // The elements the menu shows so far carry their English texts as authored.
  for (const char* key : {"playMain", "classic_mode", "game_of_the_day", "earn2000", "available", "customize",
                          "tiles_style", "flags", "backgrounds", "white", "buy_upgrade", "options", "sound",
                          "languageBtn", "my_mahjong2", "create_new", "nothing_yet", "community", "issue",
                          "watch_video_earn2000", "rewarded_won"}) {
    ASSERT_TRUE(m->lang->elements.count(key)) << key;
    EXPECT_EQ(m->lang->elements.at(key)->text, m->lang->EnglishText(key)) << key;
  }
  EXPECT_EQ(m->lang->appear_offline, "You appear to be offline. Please try again later...");
}

}  // namespace
