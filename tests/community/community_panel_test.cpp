// The menu's community panel against the real service: the list's geometry, the thumbnails the
// loader asks for at a scroll position, the player's ratings, one fetch per menu visit, a second
// choice while a list loads, a late picture of an earlier list, a board's download into the game
// screen, a failed download, and the entries' texts in the player's language.
#include <gtest/gtest.h>

#include "community_fixture.h"
#include "game/CommunityBoards.h"
#include "game/LevelSelection.h"
#include "platform/doc/json_text.h"
#include "server_boards.h"

using nlohmann::ordered_json;

namespace {

// A service with no seed boards and `count` boards of 2, 4, 6, ... tiles; their ids, oldest first.
std::vector<int> Boards(ServerUnderTest& s, int count) {
  std::vector<int> ids;
  for (int i = 1; i <= count; ++i) ids.push_back(SaveBoard(s, GridBoard(2 * i)));
  return ids;
}

std::shared_ptr<eng::Sprite> PictureOf(eng::GameObject* entry) {
  auto* parts = entry ? entry->GetComponent<CommunityEntry>() : nullptr;
  return parts && parts->rating ? parts->rating->sprite : nullptr;
}

bool ThumbnailShown(eng::GameObject* entry) {
  auto* parts = entry ? entry->GetComponent<CommunityEntry>() : nullptr;
  return parts && parts->thumbnail && parts->thumbnail->gameObject()->activeSelf() && parts->thumbnail->sprite;
}

class CommunityPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    server = ServerUnderTest::Start({"--seed", "none", "--saves-per-hour", "0"});
    ASSERT_TRUE(server);
    c.UseService(*server);
  }
  std::unique_ptr<ServerUnderTest> server;
  CommunityFixture c;
};

TEST_F(CommunityPanel, TwelveBoardsListWithTheirPicturesAsTheyComeIntoView) {
  auto ids = Boards(*server, 12);
  // The player's ratings: three stars, one star (the entry's own picture stays) and two stars.
  c.f.SetPlayer(20, {{"community", {{std::to_string(ids[11]), "3"}, {std::to_string(ids[10]), "1"},
                                    {std::to_string(ids[9]), "2"}}}});
  MenuManager* m = c.OpenMenu();
  c.OpenCommunity();
  ASSERT_EQ(m->community_entries.size(), 12u);
  // 250 × (10 + 12 × 130), entries 130 apart from 10 below the top, newest first.
  EXPECT_EQ(m->ListOfBoards->rectTransform()->sizeDelta, (eng::Vec2{250, 1570}));
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(m->community_entries[i]->rectTransform()->anchoredPosition, (eng::Vec2{0, -10.0f - 130 * i})) << i;
  EXPECT_EQ(m->community_entries[0]->name, "CommunityEntry_" + std::to_string(ids[11]));
  const auto unrated = PictureOf(m->community_entries[3]);
  ASSERT_TRUE(unrated);
  EXPECT_NE(unrated, m->stars2);
  EXPECT_NE(unrated, m->stars3);
  EXPECT_EQ(PictureOf(m->community_entries[0]), m->stars3);
  EXPECT_EQ(PictureOf(m->community_entries[1]), unrated);
  EXPECT_EQ(PictureOf(m->community_entries[2]), m->stars2);

  // At the top, pictures 0, 1 and 2 only; scrolled by 400 units, 3 to 6 as well.
  struct Step {
    float scroll;
    int lastAskedFor;
  } steps[] = {{0, 2}, {400, 6}};
  for (const Step& s : steps) {
    m->ListOfBoards->rectTransform()->anchoredPosition = {0, s.scroll};
    c.f.Wait(0.4);
    ASSERT_TRUE(c.WaitWeb());
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(m->ListOfThumbnails[i].empty(), i <= s.lastAskedFor) << "scroll " << s.scroll << ", entry " << i;
      EXPECT_EQ(ThumbnailShown(m->community_entries[i]), i <= s.lastAskedFor) << "scroll " << s.scroll << ", entry " << i;
    }
  }
}

// Each entry's lines in the player's language: the author line, the play count and the button; the
// Russian author line at size 13 in portrait; the landscape one keeps the build's size (13 would draw too small).
TEST(CommunityPanelTexts, EntriesSpeakThePlayersLanguage) {
  auto server = ServerUnderTest::Start({"--seed", "none"});
  ASSERT_TRUE(server);
  const int id = SaveBoard(*server, GridBoard(4));
  const struct {
    bool portrait;
    const char* language;
    const char* author;
    const char* played;
    const char* play;
    int authorSize;  // the author line's font size; 0: the build's own, as in English
  } cases[] = {
      {true, "English", "User not logged in", "Played: 0 times", "Play", 0},
      {true, "Russian", "Игрок не вошёл", "Сыграно: 0 раз", "Играть", 13},
      {false, "English", "User not logged in", "Played: 0 times", "Play", 0},
      {false, "Russian", "Игрок не вошёл", "Сыграно: 0 раз", "Играть", 0},
  };
  int ownSize[2] = {0, 0};  // the English author line's, landscape and portrait
  for (const auto& t : cases) {
    SCOPED_TRACE(std::string(t.language) + (t.portrait ? " portrait" : " landscape"));
    CommunityFixture c(t.portrait);
    c.UseService(*server);
    c.f.g.prefs->SetString("language", t.language);
    MenuManager* m = c.OpenMenu();
    c.OpenCommunity();
    ASSERT_EQ(m->community_entries.size(), 1u);
    auto* parts = m->community_entries[0]->GetComponent<CommunityEntry>();
    ASSERT_TRUE(parts && parts->author && parts->playCount && parts->playLabel);
    EXPECT_EQ(parts->author->text, t.author);
    EXPECT_EQ(parts->playCount->text, t.played);
    EXPECT_EQ(parts->playLabel->text, t.play);
    EXPECT_EQ(parts->author->gameObject()->name, "ComAuthor_" + std::to_string(id));
    if (t.language == std::string("English")) ownSize[t.portrait] = parts->author->fontSize;
    EXPECT_EQ(parts->author->fontSize, t.authorSize ? t.authorSize : ownSize[t.portrait]);
  }
}

// A picture asked for by the loader of one list and arriving after the next list was chosen goes
// nowhere: the new list shows only the pictures its own loader asks for.
TEST_F(CommunityPanel, APictureOfAnEarlierListIsDroppedWhenItArrivesLate) {
  Boards(*server, 12);
  MenuManager* m = c.OpenMenu();
  c.OpenCommunity();
  ASSERT_EQ(m->community_entries.size(), 12u);
  // Scrolled, the loader asks for picture 3; the other category is chosen before the answer is in.
  m->ListOfBoards->rectTransform()->anchoredPosition = {0, 400};
  for (int frame = 0; frame < 60 && !m->ListOfThumbnails[3].empty(); ++frame) c.f.Frames(1);
  ASSERT_TRUE(m->ListOfThumbnails[3].empty());
  m->ChoseCommunityCat("latest");
  ASSERT_TRUE(c.WaitWeb());
  c.f.Wait(0.4);
  ASSERT_TRUE(c.WaitWeb());
  ASSERT_EQ(m->community_entries.size(), 12u);
  EXPECT_EQ(m->ListOfBoards->rectTransform()->anchoredPosition, (eng::Vec2{0, 0}));
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(ThumbnailShown(m->community_entries[i]), i <= 2) << "entry " << i;
    EXPECT_EQ(m->ListOfThumbnails[i].empty(), i <= 2) << "entry " << i;
  }
}

TEST_F(CommunityPanel, AListIsFetchedOncePerMenuVisitAndAChoiceWhileOneLoadsIsIgnored) {
  Boards(*server, 2);
  MenuManager* m = c.OpenMenu();
  c.f.Press("StartButton");
  c.f.Settle();
  // The second choice comes while the first list is still on its way.
  c.f.Press("CommunityMode");
  c.f.Press("ChoseCommunityCat_latest");
  ASSERT_TRUE(c.WaitWeb());
  EXPECT_TRUE(m->loaded_topmahjong);
  EXPECT_FALSE(m->loaded_newmahjong);
  EXPECT_EQ(m->MostPopularBtn->label->color, (eng::Color{0, 0, 0, 1}));
  EXPECT_EQ(m->LatestBtn->label->color, (eng::Color{1, 1, 1, 1}));
  EXPECT_FALSE(m->LatestBtn->background->gameObject()->activeSelf());
  EXPECT_EQ(m->community_entries.size(), 2u);

  // Closed and opened again without the service: the list of this visit is built from its file.
  c.f.Settle();
  c.f.Press("CloseCommunityMode");
  c.f.Settle();
  ASSERT_EQ(server->Stop(), 0);
  c.f.Press("CommunityMode");
  ASSERT_TRUE(c.WaitWeb());
  EXPECT_TRUE(m->facing_community());
  EXPECT_EQ(m->community_entries.size(), 2u);
  EXPECT_FALSE(m->messageCom->gameObject()->activeSelf());

  // A new visit fetches again; without the service the file of the earlier visit is not shown.
  m = c.OpenMenu();
  c.OpenCommunity();
  EXPECT_FALSE(m->loaded_topmahjong);
  EXPECT_TRUE(m->community_entries.empty());
  EXPECT_TRUE(m->messageCom->gameObject()->activeSelf());
  EXPECT_EQ(m->messageCom->text, "You appear to be offline. Please try again later...");
}

TEST_F(CommunityPanel, ADownloadedBoardReachesTheGameScreenInQuotedTextAndPlaysAsItsPlainForm) {
  auto ids = Boards(*server, 3);
  c.OpenMenu();
  c.OpenCommunity();
  c.f.Press("PlayComMahjong_" + std::to_string(ids[1]));
  ASSERT_TRUE(c.WaitWeb());
  c.f.Frames(2);
  ASSERT_EQ(c.f.g.e.activeScene(), "base");
  EXPECT_TRUE(LevelSelection::is_commahjong);
  EXPECT_EQ(LevelSelection::game_id, ids[1]);
  EXPECT_EQ(LevelSelection::level, -1);
  auto download = server->Get("/mahjong/downloadmahjong.php?id=" + std::to_string(ids[1]));
  ordered_json board = ordered_json::parse(download.body)["board"];
  EXPECT_EQ(LevelSelection::json_commahjong, doc::WriteJsonText(board));
  EXPECT_NE(LevelSelection::json_commahjong.find("\"total\":\"4\""), std::string::npos) << LevelSelection::json_commahjong;
  EXPECT_EQ(PlayedOf(*server, ids[1]), 2);  // this download and the one just above

  // The same board with plain numbers lays the same tiles.
  auto places = [](BoardManager* b) {
    ordered_json out = ordered_json::array();
    for (auto& t : b->InspectTiles()) out.push_back({t[0], t[1], t[2]});
    return out;
  };
  ordered_json quoted = places(c.f.g.board());
  EXPECT_EQ(quoted.size(), 4u);
  EXPECT_EQ(places(c.f.g.PlayCommunity(board, ids[1])), quoted);
}

TEST_F(CommunityPanel, AFailedDownloadSaysSoAndItsButtonAndTheBackKeyLeadBackToTheList) {
  auto ids = Boards(*server, 1);
  MenuManager* m = c.OpenMenu();
  c.OpenCommunity();
  ASSERT_EQ(server->Stop(), 0);
  c.f.Press("PlayComMahjong_" + std::to_string(ids[0]));
  EXPECT_TRUE(m->facing_community_error());
  EXPECT_EQ(m->messageErrorCom->text, "Downloading board...");
  EXPECT_FALSE(m->AcceptErrorBtn->activeSelf());
  ASSERT_TRUE(c.WaitWeb());
  c.f.Settle();
  EXPECT_EQ(c.f.g.e.activeScene(), c.f.g.build.menuScene());
  EXPECT_EQ(m->messageErrorCom->text,
            "There was an error while downloading the board. Please try again later...");
  EXPECT_TRUE(c.f.Shown("AcceptErrorBtn"));
  EXPECT_EQ(m->CommunityContainer->rectTransform()->anchoredPosition.x, -m->px_width);

  for (bool byKey : {false, true}) {
    if (byKey) {  // to the download page again, then back with the back key
      c.f.Press("PlayComMahjong_" + std::to_string(ids[0]));
      ASSERT_TRUE(c.WaitWeb());
      c.f.Settle();
      c.f.g.e.input().FeedBack();
      c.f.Frames(1);
    } else {
      c.f.Press("AcceptCommunityError");
    }
    c.f.Settle();
    EXPECT_TRUE(m->facing_community()) << byKey;
    EXPECT_EQ(m->CommunityContainer->rectTransform()->anchoredPosition.x, 0) << byKey;
  }
}

}  // namespace
