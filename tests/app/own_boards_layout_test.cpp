// The own boards' list in both builds, as the real game draws it on the smallest screens, through the
// layout check: an entry with its thumbnail, one without, one whose file cannot be read, scrolled.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "app/host.h"
#include "game/LevelSelection.h"
#include "game/MenuManager.h"
#include "platform/core/picture.h"
#include "platform/doc/stored_document.h"
#include "platform/res/picture_codec.h"
#include "platform/store/data_folder.h"
#include "platform/store/settings_store.h"
#include "platform/ui/layout_audit.h"

namespace {

// The parameter picks the build: true is portrait, false is landscape. Each test gets a freshly
// started game on an empty folder of its own.
class OwnBoardsScreens : public ::testing::TestWithParam<bool> {
 protected:
  OwnBoardsScreens() {
    static std::atomic<int> counter{0};
    // The process id keeps test processes running side by side apart, the counter keeps apart the
    // fixtures made within one process.
    dir_ = std::filesystem::temp_directory_path() /
           ("tesselane-boards-layout-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    app::HostOptions o;
    o.landscape = !GetParam();
    o.dataDir = dir_.string();
    o.seed = 1;
    host_ = std::make_unique<app::GameHost>(o);
    std::string error;
    EXPECT_TRUE(host_->Init(&error)) << error;
    auto& prefs = host_->prefs();
    prefs.SetString("adwords_conversion", "ok");
    prefs.SetInt("menu_tutorial", 1);
    prefs.SetString("language", "English");
  }
  ~OwnBoardsScreens() override {
    // The game goes before its folder, so nothing still uses the files being removed.
    // LevelSelection is static and would carry its values into the next test, hence the reset.
    host_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    LevelSelection::Reset();
  }
  void Wait(double seconds) {
    // The small margin keeps rounding in the repeated additions from adding a frame: Wait(3) draws
    // 30 frames, Wait(0.1) draws one.
    for (double t = 0; t < seconds - 1e-9; t += 0.1) host_->engine().Frame(0.1);
  }
  void ExpectClean(const std::string& where) {
    std::string faults;
    for (const eng::LayoutFinding& f : eng::AuditLayout(host_->engine())) faults += "\n  " + eng::Describe(f);
    EXPECT_TRUE(faults.empty()) << (GetParam() ? "portrait " : "landscape ") << where << ":" << faults;
  }

  std::unique_ptr<app::GameHost> host_;
  std::filesystem::path dir_;
};

TEST_P(OwnBoardsScreens, EntriesShowTheirTextsWholeAndApart) {
  const auto& data = host_->data();
  auto board = nlohmann::ordered_json::parse(
      R"({"offset_x":4,"offset_y":4,"width":4,"height":2,"data":[[[0,0],[2,0]]],"items":[2],"floors":1,"total":2})");
  // Number 2 is left out here and gets unreadable bytes below, so the damaged entry stands between
  // good ones.
  for (int n : {0, 1, 3}) ASSERT_TRUE(data.WriteAll("/mymahjong_" + std::to_string(n) + ".json", doc::EncodeStored(board).bytes));
  ASSERT_TRUE(data.WriteAll("/mymahjong_2.json", "damaged"));
  // Only board 0 gets a thumbnail; the others show how an entry looks without one.
  ASSERT_TRUE(data.WriteAll("/thumbnail_0.png", *eng::EncodePng(*eng::Picture::Make(160, 120))));

  // Set before the scene loads, because the menu must come up facing the editor, as asserted
  // below.
  LevelSelection::center_menu_on_editor = true;
  host_->engine().LoadSceneNow(GetParam() ? "main_menu" : "main_menu_landscape");
  Wait(3);
  MenuManager* m = host_->engine().FindObjectOfType<MenuManager>();
  ASSERT_TRUE(m && m->facing_editor());
  // The damaged file keeps its place in the list: three readable boards and one damaged make 4.
  ASSERT_EQ(m->ListOfMyBoards.size(), 4u);
  ExpectClean("the first entries");
  // Each entry in turn at the top of the view.
  for (int n = 1; n < 4; ++n) {
    // Scrolling by n steps brings entry n to the top; entry 0 was checked unscrolled above.
    m->ListOfMahjongs->rectTransform()->anchoredPosition.y = m->my_board_step * n;
    Wait(0.1);
    ExpectClean("scrolled to board " + std::to_string(n));
  }
}

INSTANTIATE_TEST_SUITE_P(Builds, OwnBoardsScreens, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

}  // namespace
