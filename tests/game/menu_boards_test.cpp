// The own-boards panel: the list built from the board files up to the first missing number, the
// thumbnails, the Edit and Play buttons and what they hand over, and a board file that cannot be read.
#include <gtest/gtest.h>

#include "game/Languages_Menu.h"
#include "menu_fixture.h"
#include "platform/core/picture.h"
#include "platform/doc/stored_document.h"
#include "platform/res/picture_codec.h"
#include "platform/ui/ui_system.h"

namespace {

// Writes numbered board files, and where needed thumbnails, into the test's data store, then opens
// the menu on the own boards and checks the list, the buttons and the values left in
// LevelSelection. Files have to be written before the menu opens, because the list is built from
// them at that point.
struct OwnBoards : ::testing::Test {
  MenuFixture f;
  void SetUp() override { f.LaterStart(); }
  // Stores a minimal board under number n: one floor holding two places, (0,0) and (2,0), with a
  // total of 2. The numbers are kept as strings, and EncodeStored puts the document into its
  // stored form, so a raw text written to the same path counts as unreadable. A failed ASSERT here
  // leaves only this helper, not the calling test.
  void Board(int n) {
    auto doc = nlohmann::ordered_json::parse(
        R"({"published":"no","offset_x":"4","offset_y":"4","width":"4","height":"2","data":[[["0","0"],["2","0"]]],"items":["2"],"floors":"1","total":"2"})");
    ASSERT_TRUE(f.g.data->WriteAll("/mymahjong_" + std::to_string(n) + ".json", doc::EncodeStored(doc).bytes));
  }
  // The number ties the picture to the board file with the same number. The picture is left as
  // made, so its size is what a test can recognise it by.
  void Thumbnail(int n, int w, int h) {
    auto p = eng::Picture::Make(w, h);
    ASSERT_TRUE(f.g.data->WriteAll("/thumbnail_" + std::to_string(n) + ".png", *eng::EncodePng(*p)));
  }
  // The menu opened on the panel, as after the editor or an own board's game.
  MenuManager* OpenOnTheList() {
    // Has to be set before the menu opens, since it decides which panel the menu opens on.
    LevelSelection::center_menu_on_editor = true;
    MenuManager* m = f.Open();
    f.Frames(1);
    return m;
  }
  bool Shown(const std::string& name) const { return f.Shown(name); }
  float Y(eng::GameObject* o) const { return o->rectTransform()->anchoredPosition.y; }
};

TEST_F(OwnBoards, TheListStopsAtTheFirstMissingNumber) {
  // Number 2 is left out on purpose: 0 and 1 are listed, 3 is never reached, and 2 becomes the
  // number for a new board.
  for (int n : {0, 1, 3}) Board(n);
  MenuManager* m = OpenOnTheList();
  EXPECT_TRUE(m->facing_editor());
  ASSERT_EQ(m->ListOfMyBoards.size(), 2u);
  EXPECT_TRUE(f.Find("EditMahjong_1"));
  EXPECT_FALSE(f.Find("EditMahjong_3"));
  EXPECT_EQ(LevelSelection::mymahjong, 2) << "a new board takes the first free number";
  EXPECT_FALSE(Shown("nothing_yet"));
  m->CreateNewMahjong();
  f.Frames(1);
  EXPECT_EQ(f.g.e.activeScene(), "editor");
  EXPECT_EQ(LevelSelection::mymahjong, 2);
}

TEST_F(OwnBoards, EntriesStepDownTheListAndPublishIsHidden) {
  for (int n : {0, 1, 2}) Board(n);
  MenuManager* m = OpenOnTheList();
  ASSERT_EQ(m->ListOfMyBoards.size(), 3u);
  // The first entry sits at -10 and each next one 170 lower: -10, -180, -350.
  for (int n = 0; n < 3; ++n) EXPECT_FLOAT_EQ(Y(m->ListOfMyBoards[n]), -10 - 170.0f * n);
  eng::Vec2 content = m->ListOfMahjongs->rectTransform()->sizeDelta;
  // The content height is the top gap of 10 plus three steps of 170.
  EXPECT_FLOAT_EQ(content.y, 520);
  EXPECT_FLOAT_EQ(content.x, m->my_board_list_width);
  for (eng::GameObject* entry : m->ListOfMyBoards) {
    auto buttons = entry->GetComponentsInChildren<eng::Button>(true);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_FALSE(buttons[2]->gameObject()->activeSelf()) << "Publish";
    auto labels = entry->GetComponentsInChildren<eng::Text>(true);
    // The first label is the preview's caption, so the button labels start at index 1. Hidden ones
    // are included, which keeps the indices fixed.
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[1]->text, "Edit");
    EXPECT_EQ(labels[2]->text, "Play");
    EXPECT_EQ(labels[3]->text, "Publish");
  }
}

// A language's sizes reach the labels of each entry in the build that needs them; the other build
// keeps the scene's.
TEST(OwnBoardsLanguage, TheLabelsTakeTheLanguagesSizesInTheirBuild) {
  const struct {
    bool portrait;
    const char* language;
    std::vector<int> sizes;  // preview, edit, play, publish; empty: the scene's
  } cases[] = {
      {true, "Russian", {12, 12, 14, 12}},
      {true, "German", {11, 14, 16, 12}},
      {false, "Russian", {}},
      {true, "French", {}},
  };
  // Indexed by the portrait flag: 0 is landscape, 1 is portrait.
  std::vector<int> scene[2];  // by build, in English
  for (bool portrait : {true, false}) {
    for (const auto& c : cases) {
      if (c.portrait != portrait) continue;
      // English runs first in each case, so the sizes to compare with are already there when the
      // other language has an empty list.
      for (const char* language : {"English", c.language}) {
        SCOPED_TRACE(std::string(language) + (portrait ? " portrait" : " landscape"));
        MenuFixture f(portrait, 20);
        f.LaterStart();
        f.g.prefs->SetString("language", language);
        auto doc = nlohmann::ordered_json::parse(
            R"({"published":"no","offset_x":"4","offset_y":"4","width":"4","height":"2","data":[[["0","0"],["2","0"]]],"items":["2"],"floors":"1","total":"2"})");
        ASSERT_TRUE(f.g.data->WriteAll("/mymahjong_0.json", doc::EncodeStored(doc).bytes));
        LevelSelection::center_menu_on_editor = true;
        MenuManager* m = f.Open();
        f.Frames(1);
        ASSERT_EQ(m->ListOfMyBoards.size(), 1u);
        std::vector<int> sizes;
        for (eng::Text* t : m->ListOfMyBoards[0]->GetComponentsInChildren<eng::Text>(true)) sizes.push_back(t->fontSize);
        if (std::string(language) == "English")
          scene[portrait] = sizes;
        else
          EXPECT_EQ(sizes, c.sizes.empty() ? scene[portrait] : c.sizes);
      }
    }
  }
}

TEST_F(OwnBoards, AThumbnailOrItsStandIn) {
  Board(0);
  Board(1);
  Thumbnail(1, 40, 30);
  MenuManager* m = OpenOnTheList();
  ASSERT_EQ(m->ListOfMyBoards.size(), 2u);
  // Hidden images are collected too, so index 2 means the thumbnail in both entries, whether shown
  // or not.
  auto pictures = [](eng::GameObject* entry) { return entry->GetComponentsInChildren<eng::Image>(true); };
  auto without = pictures(m->ListOfMyBoards[0]), with = pictures(m->ListOfMyBoards[1]);
  EXPECT_FALSE(without[2]->gameObject()->activeSelf());
  EXPECT_FALSE(without[1]->gameObject()->activeSelf());
  EXPECT_TRUE(eng::UiSystem::IsShown(m->ListOfMyBoards[0]->FindDescendant("preview")));
  EXPECT_EQ(m->ListOfMyBoards[0]->GetComponentInChildren<eng::Text>(true)->text, "Preview unavailable");
  ASSERT_TRUE(with[2]->sprite);
  // A width of 40 shows that the sprite came from the stored file.
  EXPECT_EQ(with[2]->sprite->picture->width, 40);
  EXPECT_TRUE(with[2]->preserveAspect);
  EXPECT_FALSE(m->ListOfMyBoards[1]->FindDescendant("preview")->activeSelf());
}

TEST_F(OwnBoards, EditAndPlayHandTheBoardOver) {
  Board(0);
  Board(1);
  MenuManager* m = OpenOnTheList();
  f.Press("PlayMyMahjong_1");
  f.Frames(1);
  EXPECT_EQ(f.g.e.activeScene(), "base");
  EXPECT_TRUE(LevelSelection::is_mymahjong);
  EXPECT_FALSE(LevelSelection::is_commahjong);
  EXPECT_FALSE(LevelSelection::game_of_the_day);
  // Building the list left the first free number, 2, here; pressing Play must replace it with the
  // entry's own number.
  EXPECT_EQ(LevelSelection::mymahjong, 1);
  EXPECT_EQ(LevelSelection::level, -1);
  ASSERT_TRUE(f.g.board());
  EXPECT_EQ(f.g.board()->_Total, 2);
  // Home from that game: the menu opens on the list again, rebuilt.
  f.g.board()->GoToHome();
  f.Frames(1);
  // The menu scene was loaded anew, so the earlier pointer must not be used any more.
  m = f.menu();
  ASSERT_TRUE(m);
  EXPECT_TRUE(m->facing_editor());
  EXPECT_EQ(m->ListOfMyBoards.size(), 2u);
  f.Press("EditMahjong_0");
  f.Frames(1);
  EXPECT_EQ(f.g.e.activeScene(), "editor");
  EXPECT_EQ(LevelSelection::mymahjong, 0);
}

TEST_F(OwnBoards, ABoardThatCannotBeReadKeepsItsPlaceAndIsRefused) {
  Board(0);
  // Unlike a missing file, an unreadable one doesn't end the list. It has a thumbnail as well, yet
  // its caption must tell of the damage.
  ASSERT_TRUE(f.g.data->WriteAll("/mymahjong_1.json", "\x09not a board"));
  Board(2);
  Thumbnail(1, 10, 10);
  MenuManager* m = OpenOnTheList();
  ASSERT_EQ(m->ListOfMyBoards.size(), 3u) << "the boards after it stay listed";
  // The next free number comes after the damaged board, so a new board can't overwrite it.
  EXPECT_EQ(LevelSelection::mymahjong, 3);
  EXPECT_EQ(m->ListOfMyBoards[1]->GetComponentInChildren<eng::Text>(true)->text, f.menu()->lang->damaged_board);
  for (const char* press : {"EditMahjong_1", "PlayMyMahjong_1"}) {
    f.Press(press);
    f.Frames(2);
    EXPECT_EQ(f.g.e.activeScene(), "main_menu") << press;
    EXPECT_TRUE(Shown("menuMessage")) << press;
    EXPECT_EQ(f.menu()->menuMessageText->text, f.menu()->lang->damaged_board);
  }
  // Neither listing the board nor the refused presses may change the file's bytes.
  EXPECT_EQ(*f.g.data->ReadAll("/mymahjong_1.json"), "\x09not a board");
}

TEST_F(OwnBoards, NoBoardYet) {
  MenuManager* m = OpenOnTheList();
  EXPECT_TRUE(m->ListOfMyBoards.empty());
  EXPECT_TRUE(Shown("nothing_yet"));
  // With no files at all, the first new board gets number 0.
  EXPECT_EQ(LevelSelection::mymahjong, 0);
}

}  // namespace
