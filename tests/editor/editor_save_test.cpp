// Saving, reopening and leaving: the board file, a damaged one, a save that fails, and the upload to
// a small answering service that names the thumbnail.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "answering_server.h"
#include "editor_fixture.h"
#include "platform/core/picture.h"
#include "platform/doc/json_text.h"
#include "platform/res/picture_codec.h"

namespace {

using Origins = std::vector<GridPos>;
using nlohmann::ordered_json;

// Bytes step by 7 and wrap at 256 (byte 37 is 259 - 256 = 3), so the picture is not one flat
// colour. A failed encoding gives an empty string.
std::string Png(int w, int h) {
  auto p = eng::Picture::Make(w, h);
  for (size_t i = 0; i < p->rgba.size(); ++i) p->rgba[i] = static_cast<uint8_t>(i * 7);
  return eng::EncodePng(*p).value_or("");
}

// Each test gets its own fixture and editor, on board 2. After Leave, ed belongs to the scene that
// was left, so a test takes a new one from Open before going on.
struct EditorSave : ::testing::Test {
  EditorFixture f;
  Editor* ed = nullptr;
  void SetUp() override { ed = f.OpenWithoutTutorial(2); }
  void Build(const Origins& tiles) {
    for (auto t : tiles) {
      f.DoubleTap(t.f, t.c, t.r);
      // Keeps the second tap on one tile and the first on the next from counting as a double tap.
      f.Wait(0.3);
    }
    // A failed ASSERT in a helper returns from the helper only; the calling test goes on.
    ASSERT_EQ(f.Tiles().size(), tiles.size());
  }
  // Leaves by one of the three ways and runs frames until another scene is loaded.
  void Leave(void (Editor::*how)()) {
    (ed->*how)();
    ASSERT_TRUE(f.WaitForSceneChange());
  }
};

TEST_F(EditorSave, AReopenedBoardShowsEveryTileWhereItWas) {
  // The floor 1 tile is placed fourth but comes last in floor order, so it is the one the odd
  // count drops: 5 tiles become 4.
  Build({{0, 3, 2}, {0, 5, 2}, {0, 7, 2}, {1, 4, 2}, {0, 12, 16}});
  Leave(&Editor::SaveAndQuit);
  ordered_json doc = f.ReadDocument(Editor::BoardFile(2));
  EXPECT_EQ(doc["total"], "4") << "the odd last tile is left out";
  EXPECT_EQ(doc["published"], "no");
  ed = f.Open(2);
  EXPECT_EQ(f.Tiles(), (Origins{{0, 3, 2}, {0, 5, 2}, {0, 7, 2}, {0, 12, 16}}));
  EXPECT_EQ(ed->_Total, 4);
  // On a screen with fewer rows, tiles beyond the last row are missing.
  f.g.e.SetScreenSize(360, 480);
  ed = f.Open(2);
  // With fewer than 17 rows, row 16 does not exist, so (12, 16) has no place.
  EXPECT_LT(ed->_Y_tiles, 17);
  EXPECT_EQ(f.Tiles(), (Origins{{0, 3, 2}, {0, 5, 2}, {0, 7, 2}}));
}

TEST_F(EditorSave, ABoardWithNothingToPlayLeavesWithoutAFile) {
  // Even PlayThisBoard ends in the menu, as there is nothing to play. The editor is opened afresh
  // for each way out because the round before left it.
  for (auto how : {&Editor::SaveAndQuit, &Editor::GoToHome, &Editor::PlayThisBoard}) {
    ed = f.OpenWithoutTutorial(2);
    Leave(how);
    EXPECT_EQ(f.g.e.activeScene(), "main_menu");
    EXPECT_TRUE(f.OnOwnBoards());
    EXPECT_FALSE(f.g.data->Exists(Editor::BoardFile(2)));
  }
  // One tile alone: its document would hold no tile.
  ed = f.OpenWithoutTutorial(2);
  Build({{0, 5, 5}});
  Leave(&Editor::PlayThisBoard);
  EXPECT_EQ(f.g.e.activeScene(), "main_menu");
  EXPECT_FALSE(f.g.data->Exists(Editor::BoardFile(2)));
}

TEST_F(EditorSave, ADamagedBoardFileIsKeptAsideBeforeASaveReplacesIt) {
  ASSERT_TRUE(f.g.data->WriteAll(Editor::BoardFile(2), std::string("\x09garbage", 8)));
  ed = f.Open(2);
  EXPECT_TRUE(ed->board_file_damaged());
  EXPECT_FALSE(ed->tutorial);
  EXPECT_TRUE(f.Tiles().empty());
  EXPECT_EQ(f.Text("ErrorMsg"), "This board could not be read.");
  Leave(&Editor::SaveAndQuit);
  EXPECT_EQ(*f.g.data->ReadAll(Editor::BoardFile(2)), std::string("\x09garbage", 8)) << "an empty board writes nothing";

  ed = f.Open(2);
  f.Wait(2);
  Build({{0, 4, 4}, {0, 6, 4}});
  Leave(&Editor::SaveAndQuit);
  EXPECT_EQ(f.ReadDocument(Editor::BoardFile(2))["total"], "2");
  int copies = 0;
  // Only the start of the copy's name is known here, so the folder is searched for it. One copy in
  // all: leaving with the empty board made none, the save that replaced the file made it.
  for (auto& entry : std::filesystem::directory_iterator(f.g.dir)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("mymahjong_2.json.corrupt-", 0) != 0) continue;
    ++copies;
    EXPECT_EQ(*f.g.data->ReadAll("/" + name), std::string("\x09garbage", 8));
  }
  EXPECT_EQ(copies, 1);
}

TEST_F(EditorSave, ASaveThatFailsSaysSoAndKeepsTheBoard) {
  // A folder where the board file should be: it cannot be written.
  std::filesystem::create_directories(f.g.dir / "mymahjong_2.json");
  // Two tiles, since a board with fewer would leave without trying to write.
  Build({{0, 4, 4}, {0, 6, 4}});
  ed->SaveAndQuit();
  f.Wait(1);
  EXPECT_EQ(f.g.e.activeScene(), "editor");
  EXPECT_TRUE(f.Shown("Popup_exit"));
  EXPECT_EQ(f.Text("message"), "The board could not be saved.");
  EXPECT_TRUE(f.Shown("CloseExitPage"));
  ed->CloseExitPage();
  EXPECT_TRUE(f.Shown("Popup_pause"));
  ed->HidePauseMenu();
  f.Wait(1);
  EXPECT_TRUE(ed->can_move);
  EXPECT_EQ(f.Tiles().size(), 2u);
}

// SetUp replaces the base one, so the editor first opens on a written board with the service
// address already set. As a member of the derived class, service is destroyed before f.
struct EditorUpload : EditorSave {
  AnsweringServer service;
  void SetUp() override {
    f.g.service.url = service.Url();
    f.WriteBoard(2, {{0, 4, 4}, {0, 6, 4}});
    ed = f.Open(2);
  }
};

TEST_F(EditorUpload, TheBoardGoesUpAsJsonTextAndItsThumbnailComesBack) {
  service.SetSaveAnswer(R"({"id":"17","url":")" + service.Url("/thumb.png") + R"("})");
  service.SetThumbnail(Png(24, 16));
  // Without the hold the answer could arrive before the test sees the message. The server lets go
  // by itself after 5 seconds, so the checks below have to come sooner.
  service.HoldThumbnail();
  ed->SaveAndQuit();
  EXPECT_EQ(f.Text("message"), "Saving...");
  // The board is up, its thumbnail not yet here: the message line says what the editor waits for.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The web client is polled by frames, while the server answers on its own thread in real time:
  // the loop needs both the sleep and the frame.
  while (service.thumbRequests() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    f.Frames(1);
  }
  f.Frames(1);
  EXPECT_EQ(f.Text("message"), "Downloading thumbnail...");
  EXPECT_EQ(f.g.e.activeScene(), "editor");
  service.ReleaseThumbnail();
  ASSERT_TRUE(f.WaitForSceneChange());
  EXPECT_EQ(f.g.e.activeScene(), "main_menu");
  EXPECT_TRUE(f.OnOwnBoards()) << "the menu opens on the player's boards";
  ASSERT_EQ(service.saved().size(), 1u);
  // The upload is the text of the very document in the file, so what was sent and what was kept
  // agree.
  EXPECT_EQ(service.saved()[0], doc::WriteJsonText(f.ReadDocument(Editor::BoardFile(2))));
  auto thumb = f.g.data->ReadAll(Editor::ThumbnailFile(2));
  ASSERT_TRUE(thumb);
  auto picture = eng::DecodePicture(*thumb);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 24);
}

TEST_F(EditorUpload, PlayingAfterTheUploadOpensTheGameOnThisBoard) {
  service.SetSaveAnswer(R"({"id":5,"url":"/thumb.png"})");  // an address on the service itself
  service.SetThumbnail(Png(8, 8));
  ed->ShowPauseMenu();
  f.Wait(1);
  ed->PlayThisBoard();
  EXPECT_TRUE(f.Shown("message"));
  EXPECT_FALSE(f.Shown("Popup_pause"));
  ASSERT_TRUE(f.WaitForSceneChange());
  EXPECT_EQ(f.g.e.activeScene(), "base");
  EXPECT_TRUE(LevelSelection::is_mymahjong);
  EXPECT_FALSE(LevelSelection::is_commahjong);
  EXPECT_FALSE(LevelSelection::game_of_the_day);
  EXPECT_EQ(LevelSelection::mymahjong, 2);
  EXPECT_EQ(LevelSelection::game_id, 2);
  EXPECT_EQ(LevelSelection::level, -1);
  EXPECT_EQ(service.thumbRequests(), 1);
  EXPECT_TRUE(f.g.data->Exists(Editor::ThumbnailFile(2)));
}

TEST_F(EditorUpload, WhatAFailureLeadsTo) {
  struct Case {
    std::string what;
    int status;
    std::string answer;
    void (Editor::*how)();
    std::string scene;
  };
  // An error status still lets the player play; an answer with status 200 but no usable id sends
  // even PlayThisBoard to the menu.
  const Case cases[] = {
      {"an error status, then home", 500, R"({"id":1})", &Editor::GoToHome, "main_menu"},
      {"an error status, then play: played anyway", 503, R"({"id":1})", &Editor::PlayThisBoard, "base"},
      {"no id, then play: the menu", 200, R"({"error":"refused"})", &Editor::PlayThisBoard, "main_menu"},
      {"not JSON, then play: the menu", 200, "<html>", &Editor::PlayThisBoard, "main_menu"},
  };
  for (const auto& c : cases) {
    service.SetSaveAnswer(c.answer, c.status);
    ed = f.OpenWithoutTutorial(2);
    ed->ShowPauseMenu();
    Leave(c.how);
    EXPECT_EQ(f.g.e.activeScene(), c.scene) << c.what;
    // SetUp wrote this file, so the check is that a failed upload does not remove it.
    EXPECT_TRUE(f.g.data->Exists(Editor::BoardFile(2))) << c.what;
  }
  EXPECT_EQ(service.thumbRequests(), 0);
  EXPECT_FALSE(f.g.data->Exists(Editor::ThumbnailFile(2)));
}

TEST_F(EditorUpload, AThumbnailThatDoesNotComeLeavesTheEarlierOne) {
  ASSERT_TRUE(f.g.data->WriteAll(Editor::ThumbnailFile(2), Png(4, 4)));
  service.SetSaveAnswer(R"({"id":"9","url":"/thumb.png"})");
  // Two ways to fail: a good picture under status 404, and status 200 with bytes that are no
  // picture. The old one is 4 wide and the refused one 30, so the width tells which is in the
  // file.
  for (int status : {404, 200}) {
    service.SetThumbnail(status == 200 ? "not a picture" : Png(30, 30), status);
    ed = f.OpenWithoutTutorial(2);
    Leave(&Editor::SaveAndQuit);
    EXPECT_EQ(f.g.e.activeScene(), "main_menu");
    EXPECT_EQ(eng::DecodePicture(*f.g.data->ReadAll(Editor::ThumbnailFile(2)))->width, 4);
  }
}

TEST(EditorOffline, WithoutNetworkTheBoardIsSavedAndPlayed) {
  EditorFixture f;  // the service address answers nothing
  Editor* ed = f.OpenWithoutTutorial(0);
  f.DoubleTap(0, 4, 4);
  f.Wait(0.3);
  // The second tile makes the count even, so both are saved and the game shows 2.
  f.DoubleTap(0, 8, 4);
  ed->ShowPauseMenu();
  ed->PlayThisBoard();
  ASSERT_TRUE(f.WaitForSceneChange());
  EXPECT_EQ(f.g.e.activeScene(), "base");
  EXPECT_TRUE(f.g.data->Exists(Editor::BoardFile(0)));
  EXPECT_EQ(f.g.board()->_Total, 2);
}

}  // namespace
