// The editor's whole road against the real game service: a board built, uploaded, played to victory and
// listed again with the service's thumbnail, through the scenario runner.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/host.h"
#include "app/runner.h"
#include "game/LevelSelection.h"
#include "platform/res/picture_codec.h"
#include "platform/store/data_folder.h"
#include "platform/store/settings_store.h"
#include "server_under_test.h"
#include "temp_dir.h"

namespace {

TEST(EditorWithTheService, ABoardBuiltPlayedAndListedWithItsThumbnail) {
  auto service = ServerUnderTest::Start();
  ASSERT_TRUE(service);
  TempDir data;
  LevelSelection::Reset();
  app::HostOptions o;
  o.dataDir = data.path().string();
  o.seed = 1;
  o.server = service->url();
  app::GameHost host(o);
  std::string error;
  ASSERT_TRUE(host.Init(&error)) << error;
  host.prefs().SetString("language", "English");
  host.prefs().SetString("adwords_conversion", "ok");
  host.prefs().SetInt("menu_tutorial", 1);

  std::ifstream script(std::string(EDITOR_SCRIPTS) + "/built_played_listed.txt");
  ASSERT_TRUE(script);
  std::ostringstream out, err;
  EXPECT_EQ(app::RunScript(host, script, "built_played_listed.txt", out, err), 0) << err.str() << service->ErrorOutput();

  // The service kept the board, and the thumbnail on the player's side is its picture.
  auto list = service->Get("/mahjong/getcommunityboards.php?cat=latest").json();
  ASSERT_TRUE(list.contains("data"));
  ASSERT_FALSE(list["data"].empty());
  auto thumb = host.data().ReadAll("/thumbnail_0.png");
  ASSERT_TRUE(thumb);
  auto picture = eng::DecodePicture(*thumb);
  ASSERT_TRUE(picture);
  auto served = eng::DecodePicture(service->Get("/mahjong/thumbnail/" + list["data"][0]["id"].dump() + ".png").body);
  ASSERT_TRUE(served);
  EXPECT_EQ(picture->width, served->width);
  EXPECT_EQ(picture->rgba, served->rgba);
  LevelSelection::Reset();
}

}  // namespace
