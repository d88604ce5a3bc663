// The game screen's side of the board rules: where tiles stand, the flags and tints the tile objects
// show, picking and matching, dead ends, and a deal the same as the rules library's.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/EngineDealerRandom.h"
#include "game/MenuManager.h"
#include "game/TileManager.h"
#include "game/rules/clearable_deal.h"
#include "game/rules/free_rule.h"
#include "game_fixture.h"

namespace {

using Floors = std::vector<std::vector<std::pair<int, int>>>;

const eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Community boards count rows from the bottom: grid row = y + 1.
struct SmallBoard : ::testing::Test {
  GameFixture g;
  BoardManager* Play(int w, int h, const Floors& floors) {
    BoardManager* b = g.PlayCommunity(MakeBoard(w, h, floors));
    EXPECT_NE(b, nullptr);
    return b;
  }
  // Re-tests one tile from scratch: clears its flag first, as the dealer does.
  bool Retest(BoardManager* b, int f, int c, int r) {
    b->board().set_moveable({f, c, r}, false);
    return b->Is_This_Tile_Moveable(f, c, r, true);
  }
};

TEST_F(SmallBoard, TilesStandWhereTheGridSaysAndHigherFloorsShift) {
  // A 10 × 8 grid; a tile on floor 2 at column 4, row 3 (y = 2 on a community board).
  BoardManager* b = Play(10, 8, {{{4, 2}}, {{4, 2}}, {{4, 2}, {0, 0}}});
  ASSERT_EQ(b->_Total, 4);
  eng::Vec3 p = b->tiles_array(2, 4, 3)->tile->transform().localPosition();
  EXPECT_NEAR(p.x, 12.2f, 1e-4);
  EXPECT_NEAR(p.y, 3.1f, 1e-4);
  EXPECT_NEAR(p.z, 13.3f, 1e-4);
}

TEST_F(SmallBoard, TileObjectsShowTheRulesFlagsAndTints) {
  // T at column 2 row 2 with a left neighbour half a tile higher and a right one half a tile lower.
  BoardManager* b = Play(10, 6, {{{2, 1}, {0, 2}, {4, 0}, {8, 1}}});
  for (const GridPos& p : b->board().Tiles()) {
    TileManager* t = b->tiles_array(p.f, p.c, p.r);
    EXPECT_EQ(t->_moveable, IsFree(b->board(), p));
    EXPECT_EQ(t->face()->color, t->_moveable ? eng::Color::White() : kGrey);
  }
  EXPECT_FALSE(Retest(b, 0, 2, 2));
  EXPECT_EQ(b->tiles_array(0, 2, 2)->face()->color, kGrey);
  // One open side is enough: with the left neighbour gone the tile is free and white.
  b->board_array_master(0, 0, 3) = 0;
  EXPECT_TRUE(Retest(b, 0, 2, 2));
  EXPECT_TRUE(b->tiles_array(0, 2, 2)->_moveable);
  EXPECT_EQ(b->tiles_array(0, 2, 2)->face()->color, eng::Color::White());
  // A tile already free answers false and keeps its flag and tint.
  b->tiles_array(0, 2, 2)->SetTint({0.1f, 0.2f, 0.3f, 1});
  EXPECT_FALSE(b->Is_This_Tile_Moveable(0, 2, 2, true));
  EXPECT_TRUE(b->tiles_array(0, 2, 2)->_moveable);
  EXPECT_EQ(b->tiles_array(0, 2, 2)->face()->color, (eng::Color{0.1f, 0.2f, 0.3f, 1}));
}

// The game screen deals through the rules library: from the same seed both give the same faces.
TEST_F(SmallBoard, TheScreenDealsTheFacesTheLibraryDeals) {
  Floors floors(3);
  for (int y = 0; y < 12; y += 2)
    for (int x = 0; x < 16; x += 2) floors[0].push_back({x, y}), floors[1].push_back({x, y});
  for (int y = 2; y < 10; y += 2)
    for (int x = 2; x < 14; x += 2) floors[2].push_back({x, y});
  for (uint64_t seed : {3u, 8u, 11u}) {
    g.e.random().Seed(seed);
    BoardManager* b = Play(18, 14, floors);
    ASSERT_EQ(b->_Total, 120);

    auto layout = ReadBoardLayout(MakeBoard(18, 14, floors), LayoutSource::Community, nullptr);
    ASSERT_TRUE(layout);
    BoardModel library = BoardModel::FromLayout(*layout);
    eng::RandomSource source;
    source.Seed(seed);
    EngineDealerRandom random(source);
    std::vector<int> faces;
    DealFirstBoard(library, faces, random, ClearableDealLimits{});
    EXPECT_EQ(b->tiles_types, faces);
    for (const GridPos& p : library.Tiles()) {
      TileManager* t = b->tiles_array(p.f, p.c, p.r);
      EXPECT_EQ(t->_type, library.face(p)) << "seed " << seed;
      EXPECT_EQ(t->_moveable, library.moveable(p)) << "seed " << seed;
    }
  }
}

TEST_F(SmallBoard, ATowerOfTwoCannotBeDealtAndIsLostAtOnce) {
  BoardManager* b = Play(6, 4, {{{0, 0}}, {{0, 0}}});
  // Only the top is free: the first pair is stuck, the tiles keep face 0, and the game is over.
  EXPECT_EQ(b->tiles_array(0, 0, 1)->_type, 0);
  EXPECT_EQ(b->tiles_array(1, 0, 1)->_type, 0);
  EXPECT_TRUE(b->gameEnded);
  g.Wait(1);
  EXPECT_TRUE(b->lostcontainer->activeSelf());
  EXPECT_FALSE(b->schufflecontainer->activeSelf());
}

TEST_F(SmallBoard, PickingAndMatchingFollowTheTapsOrder) {
  g.e.random().Seed(3);
  BoardManager* b = Play(14, 4, {{{0, 0}, {2, 0}, {4, 0}, {8, 0}, {10, 0}, {12, 0}}});
  // Find two tiles of one face and one of another among the free tiles.
  std::vector<TileManager*> free;
  for (int c = 0; c < b->_X_tiles; ++c)
    if (b->board_array_master(0, c, 1) && b->tiles_array(0, c, 1)->_moveable) free.push_back(b->tiles_array(0, c, 1));
  TileManager *A = nullptr, *A2 = nullptr, *B = nullptr;
  for (auto* x : free)
    for (auto* y : free)
      if (x != y && x->_type == y->_type && !A) A = x, A2 = y;
  for (auto* x : free)
    if (A && x->_type != A->_type) B = x;
  ASSERT_TRUE(A && A2 && B);
  A->ReceiveHit();
  EXPECT_TRUE(b->selected);
  EXPECT_EQ(A->face()->color, (eng::Color{0.5f, 1, 0.5f, 1}));
  A->ReceiveHit();  // the picked tile again: still picked
  EXPECT_TRUE(b->selected);
  EXPECT_EQ(b->sTile_x, A->_x);
  B->ReceiveHit();  // another face: B is picked instead
  EXPECT_EQ(b->sTile_x, B->_x);
  EXPECT_EQ(A->face()->color, eng::Color::White());
  A2->ReceiveHit();  // A's face against B: no match, A2 picked
  EXPECT_EQ(b->tiles_left, 6);
  EXPECT_EQ(b->sTile_x, A2->_x);
  A->ReceiveHit();  // the match
  EXPECT_EQ(b->tiles_left, 4);
  EXPECT_FALSE(b->selected);
  EXPECT_EQ(b->board_array_master(0, A->_x, 1), 0);
  EXPECT_EQ(b->board_array_master(0, A2->_x, 1), 0);
  EXPECT_FALSE(A->_moveable);  // flying off, cannot be taken again
  EXPECT_FALSE(A->moveToLeft == A2->moveToLeft);
  int column = A->_x;
  g.Wait(3);
  EXPECT_EQ(b->tiles_array(0, column, 1), nullptr);  // the flights ended and the objects are gone
}

TEST_F(SmallBoard, ABlockedTileTapDoesNothingAndKeepsThePick) {
  BoardManager* b = Play(10, 4, {{{0, 0}, {2, 0}, {4, 0}, {6, 0}}});
  TileManager* middle = b->tiles_array(0, 2, 1);
  ASSERT_FALSE(middle->_moveable);
  b->tiles_array(0, 0, 1)->ReceiveHit();
  middle->ReceiveHit();
  EXPECT_EQ(b->sTile_x, 0);
  EXPECT_TRUE(b->selected);
}

TEST_F(SmallBoard, ADeadEndOffersAReshuffleThatFindsAMove) {
  // Three free tiles, none matching, and a blocked pair: a dead end with a reshuffle.
  g.e.random().Seed(11);
  BoardManager* b = Play(14, 4, {{{0, 0}, {2, 0}, {4, 0}, {8, 0}, {10, 0}, {12, 0}}});
  ASSERT_FALSE(b->gameEnded);
  b->ShowReschuffleOptions();
  EXPECT_FALSE(b->player_can_move);
  EXPECT_FALSE(b->updateTimer);
  g.Wait(1.4);
  EXPECT_FALSE(b->schufflecontainer->activeSelf());
  g.Wait(0.2);
  EXPECT_TRUE(b->schufflecontainer->activeSelf());
  b->Reschuffle();
  EXPECT_TRUE(b->game_has_been_shuffled);
  g.Wait(2);
  EXPECT_TRUE(b->player_can_move);
  EXPECT_TRUE(b->updateTimer);
  EXPECT_TRUE(b->Find_possible_move());
}

TEST_F(SmallBoard, OddCommunityTotalsDropTheLastPosition) {
  nlohmann::ordered_json doc = MakeBoard(16, 4, {{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {10, 0}, {12, 0}}});
  ASSERT_EQ(doc["total"], 7);
  BoardManager* b = g.PlayCommunity(doc);
  EXPECT_EQ(b->_Total, 6);
  EXPECT_EQ(b->tiles_left, 6);
  EXPECT_EQ(b->board_array_master(0, 12, 1), 0);  // the seventh in reading order
  EXPECT_EQ(b->board_array_master(0, 10, 1), 1);
}

TEST_F(SmallBoard, AnUnplayableCommunityBoardGoesHomeWithAMessage) {
  struct Case {
    nlohmann::ordered_json doc;
    const char* reason;
  };
  const Case cases[] = {
      {MakeBoard(6, 4, {{{0, 0}, {1, 1}}}), "overlap"},  // the two overlap
      // Documents that place no tile: refused like any other unplayable board, not lost on the spot.
      {nlohmann::ordered_json::parse(R"({"width":8})"), "fewer than two"},
      {nlohmann::ordered_json::parse(R"([1,2,3])"), "fewer than two"},
      {nlohmann::ordered_json::parse(R"("hello")"), "fewer than two"},
      {nlohmann::ordered_json::parse(R"({"total":0,"items":[0]})"), "fewer than two"},
      {MakeBoard(6, 4, {{{0, 0}}}), "fewer than two"},  // a total of 1 drops its only tile
  };
  for (const Case& c : cases) {
    LevelSelection::menu_message.clear();
    g.PlayCommunity(c.doc);
    EXPECT_EQ(g.e.pendingScene(), "main_menu") << c.doc.dump();
    EXPECT_NE(LevelSelection::menu_message.find(c.reason), std::string::npos) << LevelSelection::menu_message;
    EXPECT_EQ(LevelSelection::menu_message.find('\n'), std::string::npos);
    EXPECT_TRUE(LevelSelection::center_menu_on_community);
    g.Frames(1);
    EXPECT_EQ(g.e.activeScene(), "main_menu");
  }
}

// The refusal comes home in English words and the menu shows it in the player's language.
TEST_F(SmallBoard, AnUnplayableBoardsReasonIsToldInThePlayersLanguage) {
  struct Case {
    const char* language;
    nlohmann::ordered_json doc;
    const char* shown;
  };
  const Case cases[] = {
      {"German", MakeBoard(6, 4, {{{0, 0}, {1, 1}}}),
       "Dieses Brett kann nicht gespielt werden: Zwei Steine überlappen sich."},
      {"French", nlohmann::ordered_json::parse(R"({"width":8})"),
       "Ce plateau n'a pas pu être joué : il a moins de deux tuiles."},
      {"English", MakeBoard(6, 4, {{{0, 0}, {1, 1}}}), "This board could not be played: Two tiles overlap."},
  };
  for (const Case& c : cases) {
    g.prefs->SetString("language", c.language);
    LevelSelection::menu_message.clear();
    g.PlayCommunity(c.doc);
    EXPECT_EQ(LevelSelection::menu_message.find("This board could not be played: "), 0u) << LevelSelection::menu_message;
    g.Frames(1);
    auto* menu = g.e.FindObjectOfType<MenuManager>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->menuMessageBanner->activeSelf()) << c.language;
    EXPECT_EQ(menu->menuMessageText->text, c.shown);
  }
}

// A notice already waiting (a damaged settings file found at start-up) is kept: the menu shows it, then the
// refusal, one after the other.
TEST_F(SmallBoard, ARefusedBoardKeepsTheNoticeAlreadyWaiting) {
  const std::string waiting = "Your settings could not be read.";
  LevelSelection::menu_message = waiting;
  g.PlayCommunity(MakeBoard(6, 4, {{{0, 0}, {1, 1}}}));
  g.Frames(1);
  auto* menu = g.e.FindObjectOfType<MenuManager>();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->menuMessageBanner->activeSelf());
  EXPECT_EQ(menu->menuMessageText->text, waiting);
  g.Wait(4.1);
  EXPECT_TRUE(menu->menuMessageBanner->activeSelf());
  EXPECT_NE(menu->menuMessageText->text.find("overlap"), std::string::npos) << menu->menuMessageText->text;
}

TEST(FixedDeal, TheTutorialBoardAdvancesItsStepsAndIsWonOnTheFourthMatch) {
  GameFixture g;
  BoardManager* b = g.PlayLevel(1, 305);
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->_Total, 8);
  EXPECT_TRUE(b->TutorialContainer->activeSelf());
  auto texts = b->TutorialContainer->GetComponentsInChildren<eng::Text>(true);
  ASSERT_EQ(texts.size(), 4u);
  auto shown = [&] {
    int s = -1;
    for (int i = 0; i < 4; ++i)
      if (texts[i]->gameObject()->activeSelf()) s = i;
    return s;
  };
  std::multiset<int> faces(b->tiles_types.begin(), b->tiles_types.end());
  EXPECT_EQ(faces, (std::multiset<int>{30, 9, 33, 33, 9, 30, 19, 19}));
  EXPECT_EQ(shown(), 0);
  for (int step = 1; step <= 3; ++step) {
    g.TakeHintPair();
    EXPECT_EQ(shown(), step);
  }
  g.TakeHintPair();
  EXPECT_EQ(b->tiles_left, 0);
  EXPECT_TRUE(b->gameEnded);
}

}  // namespace
