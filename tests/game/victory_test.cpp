// Timer, stars, coins, pace, the daily board's reward, the every-10-levels bonus and what a
// victory stores.
#include <gtest/gtest.h>

#include "game/CoinText.h"
#include "game/PlayerData.h"
#include "game/SupportThread.h"
#include "game_fixture.h"
#include "platform/doc/lenient.h"

namespace {

// 144 tiles: three full floors of 8 × 6.
nlohmann::ordered_json Board144() {
  // Tiles stand two grid steps apart, so x runs 0 to 14 (8 columns) and y 0 to 10 (6 rows): 48 a
  // floor, 144 in all. The coin, pace and target numbers in the tests below rest on this count.
  std::vector<std::vector<std::pair<int, int>>> floors(3);
  for (auto& f : floors)
    for (int y = 0; y < 12; y += 2)
      for (int x = 0; x < 16; x += 2) f.push_back({x, y});
  return MakeBoard(18, 14, floors);
}
// Two tiles side by side. At the starting 4 s per tile the target comes to floor(8 / 10) × 10 = 0
// s, so a test that needs the time star on this board sets target_timer itself.
nlohmann::ordered_json Board2() { return MakeBoard(6, 4, {{{0, 0}, {2, 0}}}); }

// Googletest builds a new fixture for each test, so g starts fresh each time. SetUp also makes the
// player file, because wins are stored only where one exists; the test of a missing file has to
// remove it again.
struct Victory : ::testing::Test {
  GameFixture g{true, true};
  void SetUp() override {
    g.AddLevel(700, Board144());
    g.AddLevel(701, Board2());
    player_data::Ensure(g.e);
  }
  // The test's own levels come without pictures: stars told apart by name.
  static void NameStars(BoardManager* b) {
    // Call this on each new board before its panel is drawn. Without distinct sprites, comparing a
    // drawn star with full_star or empty_star would prove nothing.
    b->full_star = eng::Sprite::Of(nullptr, "full_star");
    b->empty_star = eng::Sprite::Of(nullptr, "empty_star");
  }
};

// A win gives one star, no hint a second, and a time under the target a third. Against 570 s, 400
// s without a hint gives 3, 400 s hinted 2, 600 s hinted 1, and 600 s without a hint 2.
TEST_F(Victory, StarsCountHintsShufflesAndTheTimeTarget) {
  struct Case {
    float time;
    bool hinted;
    int stars;
  } cases[] = {{400, false, 3}, {400, true, 2}, {600, true, 1}, {600, false, 2}};
  for (auto c : cases) {
    // A win stores a new pace: 400 s over 144 tiles with 20 percent added is about 3.33 s per
    // tile. Left in place, it would lower the next case's target and fail the 570 check.
    g.prefs->DeleteKey("seconds_per_tile");  // every case at the starting pace
    BoardManager* b = g.PlayLevel(5, 700);
    ASSERT_EQ(b->target_timer, 570);  // floor(4 × 144 / 10) × 10
    b->timer = c.time;
    b->game_has_been_hinted = c.hinted;
    b->Win();
    EXPECT_EQ(b->rating, c.stars) << c.time << " s, hinted " << c.hinted;
  }
}

// One coin per tile gives 144, and the video adds twice that, 288, for 432 together. With "noads"
// stored, the same 432 comes with the win itself and no video is asked for.
TEST_F(Victory, CoinsPerTileTripledWithoutAdsAndTheVideoBonus) {
  BoardManager* b = g.PlayLevel(5, 700);
  int start = b->current_coins;
  b->Win();
  EXPECT_EQ(b->current_coins, start + 144);
  b->RewardAd();  // no video can be shown here: the bonus comes at once
  g.Wait(1);
  EXPECT_EQ(b->current_coins, start + 144 + 288);
  EXPECT_EQ(doc::Int(g.ReadPlayerData(), "coins"), start + 432);
  EXPECT_EQ(g.prefs->GetInt("coins"), start + 432);

  g.prefs->SetString("noads", "yes");
  b = g.PlayLevel(5, 700);
  start = b->current_coins;
  b->Win();
  EXPECT_EQ(b->current_coins, start + 432);
}

TEST_F(Victory, ThePaceFollowsThePlayerWithTwentyPercentSlack) {
  BoardManager* b = g.PlayLevel(5, 700);
  // 288 s over 144 tiles is 2 s per tile, and 20 percent more makes 2.4. The next level's target
  // follows from it: 2.4 × 144 = 345.6, cut down to 340.
  b->timer = 288;
  b->Win();
  EXPECT_NEAR(g.prefs->GetFloat("seconds_per_tile"), 2.4f, 1e-5);
  b = g.PlayLevel(6, 700);
  EXPECT_EQ(b->target_timer, 340);
  // Own and community boards leave the pace alone.
  b = g.PlayCommunity(Board144());
  // Had this win counted, 1000 s over 144 tiles would have raised the pace to about 8.33.
  b->timer = 1000;
  b->Win();
  EXPECT_NEAR(g.prefs->GetFloat("seconds_per_tile"), 2.4f, 1e-5);
}

TEST_F(Victory, TheDailyRewardShrinksBySecondsHintsAndShuffles) {
  BoardManager* b = g.PlayDaily(5, 700);
  ASSERT_EQ(b->gameOfTheDayCoins, 1000);
  for (int i = 0; i < 3; ++i) b->Show_Hint();  // 50 each, also while a hint is running
  // The per-second step runs at t = 0, 1, ..., 99 before a win at 99.5 s.
  while (b->timer < 99.5f) g.Frames(1);
  EXPECT_EQ(b->gameOfTheDayCoins, 1000 - 100 * 2 - 3 * 50);
  int coins = b->current_coins;
  b->Win();
  // The win pays what is left of the day's reward, 650, and not the 144 coins of an ordinary level
  // with these tiles.
  EXPECT_EQ(b->current_coins, coins + 650);
  g.Wait(3);
  EXPECT_EQ(g.prefs->GetString("gameoftheday"), b->today);
  EXPECT_EQ(g.prefs->GetInt("gameoftheday_coins"), 650);
  // A replay the same day starts from what is left; nothing goes below 0.
  b = g.PlayDaily(5, 700);
  // The replay's pot is the full 1000 less the 650 already credited, so one day's board cannot pay
  // more than 1000 however often it is played.
  EXPECT_EQ(b->gameOfTheDayCoins, 350);
  for (int i = 0; i < 10; ++i) b->Reschuffle();
  EXPECT_EQ(b->gameOfTheDayCoins, 0);
}

TEST_F(Victory, TheDailyBoardIsLostWhenTheTimeIsUp) {
  BoardManager* b = g.PlayDaily(5, 701);
  ASSERT_EQ(b->target_timer, 0);  // two tiles at 4 s each: a target of 0 s
  g.Frames(2);
  EXPECT_TRUE(b->gameEnded);
  EXPECT_EQ(b->lostReason->text, "time is up");
  // The end and its reason are set at once, while the panel is looked for a second later.
  g.Wait(1);
  EXPECT_TRUE(b->lostcontainer->activeSelf());
}

// The bonus comes when the level starts, not when it is won, and holds the game paused until its
// panel is closed. With 30 stored as the level paid, neither 30 again nor the lower 20 pays.
TEST_F(Victory, TheTenthLevelBonusIsPaidOncePerLevel) {
  BoardManager* b = g.PlayLevel(30, 701);
  EXPECT_TRUE(b->Rewarded10level->activeSelf());
  EXPECT_TRUE(b->gamePaused);
  EXPECT_EQ(b->current_coins, 3000);
  EXPECT_EQ(g.prefs->GetInt("reward10level"), 30);
  EXPECT_EQ(doc::Int(g.ReadPlayerData(), "coins"), 3000);
  b->CloseReward10level();
  EXPECT_FALSE(b->gamePaused);
  for (int level : {30, 20}) {
    b = g.PlayLevel(level, 701);
    EXPECT_FALSE(b->Rewarded10level->activeSelf()) << level;
    EXPECT_EQ(b->current_coins, 3000);
  }
}

TEST_F(Victory, ProgressAndBestRatingsNeverGoDown) {
  // These wins rate 2, 3 and 1 stars, so the best sits in the middle and a plain overwrite would
  // leave 1. The second still earns its time star although the first quickened the pace: about
  // 3.33 s per tile keeps the target well above 400 s.
  for (auto [time, hinted] : {std::pair{400.0f, true}, {400.0f, false}, {600.0f, true}}) {
    BoardManager* b = g.PlayLevel(5, 700);
    b->timer = time;
    b->game_has_been_hinted = hinted;
    b->Win();
  }
  auto doc = g.ReadPlayerData();
  EXPECT_EQ(doc::Text(doc, "5"), "3");
  EXPECT_EQ(doc::Text(doc, "level"), "6");
  // Winning level 12 would by itself set progress to 13, so a stored 30 shows whether the larger
  // value is kept.
  doc["level"] = "30";
  g.WritePlayerData(doc);
  BoardManager* b = g.PlayLevel(12, 701);
  b->Win();
  EXPECT_EQ(doc::Text(g.ReadPlayerData(), "level"), "30");
  // The default document's members come first, in their order; ratings are appended.
  std::vector<std::string> keys;
  auto saved = g.ReadPlayerData();
  for (auto& [k, v] : saved.items()) keys.push_back(k);
  // This order can be checked because ordered_json keeps members as inserted, where the plain json
  // type would sort them by name.
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 3), (std::vector<std::string>{"level", "coins", "data"}));
}

TEST_F(Victory, TheLargerOfTheTwoCoinCopiesWinsAndIsWrittenToBoth) {
  struct Case {
    int file, store, expected;
  } cases[] = {{500, 9000, 9000}, {900, 100, 900}};
  for (auto c : cases) {
    auto doc = g.ReadPlayerData();
    doc["coins"] = std::to_string(c.file);
    g.WritePlayerData(doc);
    g.prefs->SetInt("coins", c.store);
    BoardManager* b = g.PlayCommunity(Board2());
    EXPECT_EQ(b->current_coins, c.expected);
    // Set again so that the payment check below stands on its own: a failed EXPECT above does not
    // stop the test.
    b->current_coins = c.expected;
    b->Win();  // a community board pays one coin per tile: 2
    EXPECT_EQ(doc::Int(g.ReadPlayerData(), "coins"), c.expected + 2);
    EXPECT_EQ(g.prefs->GetInt("coins"), c.expected + 2);
  }
}

TEST_F(Victory, CommunityBoardsKeepTheirBestRatingOwnBoardsNone) {
  BoardManager* b = g.PlayCommunity(Board2(), 4242);
  // The two-tile target of 0 s would cost the time star even at 1 s, and the best rating could not
  // reach 3.
  b->target_timer = 60;
  b->timer = 1;
  b->Win();
  EXPECT_EQ(doc::Text(doc::At(g.ReadPlayerData(), "community"), "4242"), "3");
  EXPECT_FALSE(doc::Has(g.ReadPlayerData(), "-1"));
}

TEST_F(Victory, NoPlayerFileMeansNothingIsStored) {
  // SetUp made this file. The win must neither bring it back nor write the coins to the store
  // alone.
  std::filesystem::remove(g.dir / "player_data.json");
  BoardManager* b = g.PlayLevel(5, 701);
  b->Win();
  EXPECT_FALSE(player_data::Exists(g.e));
  EXPECT_FALSE(g.prefs->HasKey("coins"));
}

TEST_F(Victory, AnUnreadableSaveIsSetAsideAndTheCoinsSurvive) {
  // The file's copy of the coins cannot be read, so the store's 12345 is the one that counts.
  // Starting the level is enough to write a new file holding it; no win is needed.
  g.data->WriteAll(player_data::kFile, std::string("\x09garbage", 8));
  g.prefs->SetInt("coins", 12345);
  BoardManager* b = g.PlayLevel(5, 701);
  EXPECT_EQ(b->current_coins, 12345);
  EXPECT_FALSE(LevelSelection::menu_message.empty());
  int asides = 0;
  // The name goes on after "corrupt-", so files are counted by how they begin: rfind with position
  // 0 matches nowhere but at the start. Exactly one means the bad file was moved aside a single
  // time.
  for (auto& entry : std::filesystem::directory_iterator(g.dir))
    asides += entry.path().filename().string().rfind("player_data.json.corrupt-", 0) == 0;
  EXPECT_EQ(asides, 1);
  EXPECT_EQ(doc::Int(g.ReadPlayerData(), "coins"), 12345);
}

TEST_F(Victory, SharingOpensTheShareTextEscapedAndPaysTheReward) {
  BoardManager* b = g.PlayLevel(5, 701);
  b->Win();
  // Read after the win, so the difference below is the share reward alone.
  const int before = b->current_coins;
  b->ShareOnWhatsapp();
  ASSERT_EQ(g.opened.size(), 1u);
  // The share page lies on the game's web service, wherever that is set to be.
  EXPECT_EQ(g.opened[0], "whatsapp://send?text=Download+and+play+Tesselane+for+free+today%21+"
                         "https%3a%2f%2fservice.test%2fshare_mahjong.php");
  EXPECT_EQ(b->current_coins, before + 1500);
  EXPECT_EQ(doc::Int(g.ReadPlayerData(), "coins"), before + 1500);
}

// The first win finds no thread and must not start one. Once an empty thread is saved, two more
// wins of level 50 add one message, since the "50" mark under "congrats" holds the second back.
TEST_F(Victory, MilestonesGoToTheSupportThreadOnceAndOnlyWhenItExists) {
  BoardManager* b = g.PlayLevel(50, 701);
  b->Win();
  EXPECT_FALSE(support_thread::Exists(g.e));
  support_thread::Save(g.e, {{"data", nlohmann::ordered_json::array()}});
  for (int i = 0; i < 2; ++i) {
    b = g.PlayLevel(50, 701);
    b->Win();
  }
  auto thread = *support_thread::Load(g.e);
  ASSERT_EQ(thread["data"].size(), 1u);
  EXPECT_EQ(thread["data"][0]["msg"], "Level 50! Nice! :)");
  EXPECT_EQ(thread["data"][0]["sender"], "quorel");
  EXPECT_EQ(thread["congrats"]["50"], "ok");
  EXPECT_EQ(g.prefs->GetInt("notification"), 1);
}

TEST_F(Victory, TheVictoryPanelShowsStarsThenCountsTheCoins) {
  BoardManager* b = g.PlayLevel(5, 700);
  NameStars(b);
  b->timer = 1000;
  b->Win();
  // Together the waits reach 0.9 s, 1.9 s and 3.9 s after the win: before the panel, with its
  // first star, and after the stars and the coin count have finished.
  g.Wait(0.9);
  EXPECT_FALSE(b->star_left->gameObject()->activeSelf());  // the panel comes after 1 s
  g.Wait(1.0);
  EXPECT_TRUE(b->star_left->gameObject()->activeSelf());
  g.Wait(2);  // the middle and right stars follow 0.4 s apart
  // 1000 s is past the 570 s target but no hint was used, so the middle star is the one for
  // playing without hints and the right one is for time.
  EXPECT_EQ(b->star_middle->sprite, b->full_star);
  EXPECT_EQ(b->star_right->sprite, b->empty_star);
  EXPECT_EQ(b->TargetTimerText->text, "time under 9min30s");
  EXPECT_EQ(b->coins_counter->text, "144");
  EXPECT_TRUE(b->buttons->activeSelf());
  EXPECT_FALSE(b->buttonsGameOfTheDay->activeSelf());
  EXPECT_EQ(LevelSelection::gameThisSession, 1);
}

TEST_F(Victory, ThePanelDrawsTheStarsTheRatingGave) {
  struct Case {
    float time;
    bool hinted;
    bool middle, right;
  } cases[] = {{570, false, true, false},  // at the target: no time star, in the rating or on the panel
               {400, true, false, true},
               {600, false, true, false}};
  for (auto c : cases) {
    g.prefs->DeleteKey("seconds_per_tile");
    BoardManager* b = g.PlayLevel(5, 700);
    NameStars(b);
    b->timer = c.time;
    b->game_has_been_hinted = c.hinted;
    b->Win();
    g.Wait(3);
    // The two flags add as 0 or 1 to the star for winning, which ties the rating to the very stars
    // the panel must draw.
    EXPECT_EQ(b->rating, 1 + c.middle + c.right) << c.time;
    EXPECT_EQ(b->star_middle->sprite, c.middle ? b->full_star : b->empty_star) << c.time;
    EXPECT_EQ(b->star_right->sprite, c.right ? b->full_star : b->empty_star) << c.time;
  }
}

TEST_F(Victory, FromTheWinningMatchOnTheBoardsButtonsAndTilesAreOff) {
  BoardManager* b = g.PlayLevel(5, 701);
  NameStars(b);
  b->target_timer = 60;
  // The match that empties the board ends the game here, where other tests call Win directly. What
  // follows is checked before time moves on, in the gap before the panel, when a late hint could
  // still cost a star.
  ASSERT_TRUE(g.ClearBoard());
  for (eng::GameObject* button : {b->hint_button, b->home_button, b->customize_button})
    EXPECT_FALSE(button->activeSelf()) << button->name;
  b->Show_Hint();
  b->Customize();
  b->DisplayOptions();
  EXPECT_FALSE(b->game_has_been_hinted);
  EXPECT_FALSE(b->is_hinting);
  EXPECT_FALSE(b->player_can_move);
  EXPECT_FALSE(b->facing_customize);
  EXPECT_FALSE(b->gamePaused);
  g.Wait(3);
  EXPECT_EQ(b->rating, 3);
  EXPECT_EQ(b->star_middle->sprite, b->full_star);
  EXPECT_EQ(doc::Text(g.ReadPlayerData(), "5"), "3");

  // On the daily board a hint after the win costs nothing: the day's tally keeps what was credited.
  b = g.PlayDaily(5, 701);
  // With the two-tile target of 0 s the daily board would be lost in its first frames, before it
  // could be cleared.
  b->target_timer = 60;
  g.Frames(1);
  ASSERT_TRUE(g.ClearBoard());
  const int credited = b->gameOfTheDayCoins;
  b->Show_Hint();
  b->Show_Hint();
  g.Wait(3);
  EXPECT_EQ(b->gameOfTheDayCoins, credited);
  EXPECT_EQ(g.prefs->GetInt("gameoftheday_coins"), credited);
}

// Groups after the first are padded to three digits, so 1000005 reads "1,000,005" and not "1,0,5";
// the first group gets no padding.
TEST(CoinText, GroupsThousandsWithCommas) {
  struct Case {
    int n;
    const char* text;
  } cases[] = {{0, "0"}, {950, "950"}, {999, "999"}, {1000, "1,000"}, {12045, "12,045"}, {999999, "999,999"},
               {1000000, "1,000,000"}, {1000005, "1,000,005"}, {2000050, "2,000,050"}, {3040200, "3,040,200"}};
  for (auto c : cases) EXPECT_EQ(CoinAmountText(c.n), c.text);
}

TEST(Timer, ShowsMinutesAndSecondsWithLeadingZeros) {
  GameFixture g{true, true};
  g.AddLevel(701, Board2());
  BoardManager* b = g.PlayLevel(5, 701);
  for (auto [t, text] : {std::pair{247.0f, "04:07"}, {6000.0f, "100:00"}, {59.99f, "00:59"}}) {
    // Set one frame short, so that the next frame's 1/60 s brings the timer to t and redraws the
    // text. Seconds are cut, not rounded (59.99 stays "00:59"), and minutes run past 99 without
    // turning into hours.
    b->timer = t - 1.0f / 60;
    g.Frames(1);
    EXPECT_EQ(b->TimerText->text, text);
  }
  b->gamePaused = true;
  float before = b->timer;
  g.Frames(10);
  EXPECT_EQ(b->timer, before);
}

}  // namespace
