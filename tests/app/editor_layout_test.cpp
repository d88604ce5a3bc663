// The editor's screens and the own boards' list in both builds, as the real game draws them on the
// smallest screens (360 × 640 portrait, 640 × 360 landscape), through the layout check: every tutorial
// step, the counts near the limit, the delete button, the error box at the grid's corners, the pause,
// help, restart and leaving pages; list entries with a thumbnail, without one, and damaged, scrolled.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "app/host.h"
#include "game/Editor.h"
#include "game/Languages_Editor.h"
#include "game/LevelSelection.h"
#include "game/MenuManager.h"
#include "platform/core/picture.h"
#include "platform/doc/stored_document.h"
#include "platform/res/picture_codec.h"
#include "platform/store/data_folder.h"
#include "platform/store/settings_store.h"
#include "platform/ui/layout_audit.h"

namespace {

// The real game of one build (the test's parameter: portrait), headless, on a data folder of its own.
class BuildScreens : public ::testing::TestWithParam<bool> {
 protected:
  BuildScreens() {
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("tesselane-editor-layout-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    app::HostOptions o;
    o.landscape = !GetParam();
    o.dataDir = dir_.string();
    o.seed = 1;
    o.server = "http://127.0.0.1:1";
    host_ = std::make_unique<app::GameHost>(o);
    std::string error;
    EXPECT_TRUE(host_->Init(&error)) << error;
    auto& prefs = host_->prefs();
    prefs.SetString("language", "English");
    prefs.SetString("adwords_conversion", "ok");
    prefs.SetInt("menu_tutorial", 1);
    LevelSelection::Reset();
  }
  ~BuildScreens() override {
    host_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    LevelSelection::Reset();
  }
  void Wait(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) host_->engine().Frame(0.05);
  }
  void ExpectClean(const std::string& where) {
    std::string faults;
    for (const eng::LayoutFinding& f : eng::AuditLayout(host_->engine())) faults += "\n  " + eng::Describe(f);
    EXPECT_TRUE(faults.empty()) << (GetParam() ? "portrait " : "landscape ") << where << ":" << faults;
  }

  std::unique_ptr<app::GameHost> host_;
  std::filesystem::path dir_;
};

class EditorScreens : public BuildScreens {
 protected:
  EditorScreens() {
    host_->engine().LoadSceneNow("editor");
    Wait(0.2);
  }
  Editor& ed() { return *host_->engine().FindObjectOfType<Editor>(); }
  void Show(eng::GameObject* o, bool shown = true) { o->SetActive(shown); }
};

TEST_P(EditorScreens, EveryPageShowsItsTextsWholeAndApart) {
  Editor& e = ed();
  auto steps = e.Tuto->GetComponentsInChildren<eng::Text>(true);
  ASSERT_EQ(steps.size(), 4u);
  for (size_t i = 0; i < steps.size(); ++i) {
    for (size_t j = 0; j < steps.size(); ++j) Show(steps[j]->gameObject(), i == j);
    ExpectClean("tutorial step " + std::to_string(i + 1));
  }
  Show(e.Tuto, false);

  e._Total = 154;
  e.SetTileCountTxt();
  Show(e.DeleteBtn);
  ExpectClean("the counts near the limit, the delete button");
  e._Total = 163;
  e.SetTileCountTxt();
  ExpectClean("one tile left");

  // The longest error, placed for double taps at the grid's top corners.
  e._Total = 164;
  e.SetTileCountTxt();
  for (int x : {0, 16}) {
    eng::Vec2 p = *e.ScreenPointOver(0, x, e._Y_tiles - 2);
    for (int tap = 0; tap < 2; ++tap) {
      host_->engine().input().FeedDown(0, p);
      Wait(0.05);
      host_->engine().input().FeedUp(0, p);
      Wait(0.05);
    }
    ASSERT_EQ(e.ErrorMsg->GetComponentInChildren<eng::Text>(true)->text, e.lang->too_many);
    ExpectClean("the error for a double tap at column " + std::to_string(x));
    Wait(1.6);
  }

  e.ShowPauseMenu();
  Wait(1);
  ExpectClean("pause page");
  e.ShowHelp();
  ExpectClean("help page");
  e.HideHelp();
  e.Restart();
  ExpectClean("restart confirmation");
  e.CancelRestart();
  Show(e.Popup_pause, false);
  Show(e.Popup_exit);
  for (const std::string* line : {&e.lang->saving_str, &e.lang->downloading_thumb, &e.lang->save_failed}) {
    e.message->text = *line;
    Show(e.exitCloseBtn, line == &e.lang->save_failed);
    ExpectClean("leaving page: " + *line);
  }
}

TEST_P(BuildScreens, OwnBoardsListEntriesShowTheirTextsWholeAndApart) {
  const auto& data = host_->data();
  auto board = nlohmann::ordered_json::parse(
      R"({"offset_x":4,"offset_y":4,"width":4,"height":2,"data":[[[0,0],[2,0]]],"items":[2],"floors":1,"total":2})");
  for (int n : {0, 1, 3}) ASSERT_TRUE(data.WriteAll("/mymahjong_" + std::to_string(n) + ".json", doc::EncodeStored(board).bytes));
  ASSERT_TRUE(data.WriteAll("/mymahjong_2.json", "damaged"));
  ASSERT_TRUE(data.WriteAll("/thumbnail_0.png", *eng::EncodePng(*eng::Picture::Make(160, 120))));

  LevelSelection::center_menu_on_editor = true;
  host_->engine().LoadSceneNow(GetParam() ? "main_menu" : "main_menu_landscape");
  Wait(3);
  MenuManager* m = host_->engine().FindObjectOfType<MenuManager>();
  ASSERT_TRUE(m && m->facing_editor());
  ASSERT_EQ(m->ListOfMyBoards.size(), 4u);
  ExpectClean("the first entries");
  // Each entry in turn at the top of the view.
  for (int n = 1; n < 4; ++n) {
    m->ListOfMahjongs->rectTransform()->anchoredPosition.y = m->my_board_step * n;
    Wait(0.1);
    ExpectClean("scrolled to board " + std::to_string(n));
  }
}

INSTANTIATE_TEST_SUITE_P(Builds, EditorScreens, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });
INSTANTIATE_TEST_SUITE_P(Builds, BuildScreens, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

}  // namespace
