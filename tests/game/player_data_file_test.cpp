// The player data file on disk: a save replaces the file whole or not at all, and a document is read up
// to the end of its root whatever follows it.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/PlayerData.h"
#include "game/Wallet.h"
#include "menu_fixture.h"
#include "platform/doc/lenient.h"
#include "platform/doc/stored_document.h"
#include "tests/platform/store/file_size_limit.h"

namespace {

using nlohmann::ordered_json;

// A document big enough to be cut off by a small file-size limit: ratings of a thousand levels.
ordered_json ManyRatings() {
  ordered_json doc = player_data::DefaultDocument();
  for (int level = 1; level <= 1000; ++level) doc[std::to_string(level)] = "3";
  return doc;
}

TEST(PlayerDataFile, ASaveReplacesTheFileSoASecondNameKeepsTheOldDocument) {
  GameFixture g(true, true);
  g.WritePlayerData(player_data::DefaultDocument());
  const auto file = g.dir / "player_data.json";
  std::filesystem::create_hard_link(file, g.dir / "backup.json");

  Wallet wallet;
  wallet.coins = 2000;
  wallet.Grant(g.e, 12345);
  EXPECT_EQ(doc::Int(g.ReadPlayerData(), "coins"), 14345);
  auto backup = g.data->ReadStored("/backup.json");
  ASSERT_TRUE(backup && backup->ok());
  EXPECT_EQ(backup->value, player_data::DefaultDocument());
}

TEST(PlayerDataFile, ASaveCutOffPartWayLeavesTheOldDocumentWhole) {
  GameFixture g(true, true);
  g.WritePlayerData(player_data::DefaultDocument());
  bool saved = true;
  {
    FileSizeLimit limit(4096);
    saved = player_data::Save(g.e, ManyRatings());
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(g.ReadPlayerData(), player_data::DefaultDocument());
  EXPECT_TRUE(LevelSelection::menu_message.empty());  // the file was never damaged
  EXPECT_TRUE(player_data::Save(g.e, ManyRatings()));
  EXPECT_EQ(g.ReadPlayerData(), ManyRatings());
}

// A file written over a longer one keeps the old tail; no tail, however long, makes the file count as missing.
TEST(PlayerDataFile, AHugeTailAfterTheDocumentIsIgnored) {
  MenuFixture f;
  f.LaterStart();
  f.SetPlayer(37, {{"37", "2"}}, 4321);
  std::filesystem::resize_file(f.g.dir / "player_data.json", 65u << 20);  // zeros, sparse on disk
  MenuManager* m = f.Open();
  EXPECT_EQ(m->current_level, 37);
  EXPECT_EQ(m->current_coins, 4321);
  EXPECT_TRUE(LevelSelection::menu_message.empty());
  EXPECT_FALSE(m->menuMessageBanner->activeSelf());
}

}  // namespace
