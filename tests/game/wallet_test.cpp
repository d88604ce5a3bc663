// The coin balance: the larger of the two copies, grants that write both, and a purchase paid once.
#include "game/Wallet.h"

#include <gtest/gtest.h>

#include "game/PlayerData.h"
#include "game_fixture.h"
#include "platform/doc/lenient.h"

namespace {

struct WalletTest : ::testing::Test {
  GameFixture g{true, true};
  int FileCoins() { return doc::Int(g.ReadPlayerData(), "coins"); }
};

TEST_F(WalletTest, TheLargerCopyCountsAndTheStoresCountsOnlyWhenPresent) {
  struct Case {
    int file;
    std::optional<int> store;
    int balance;
  } cases[] = {{500, 9000, 9000}, {900, 100, 900}, {900, std::nullopt, 900}, {900, 0, 900}};
  for (auto c : cases) {
    if (c.store) g.prefs->SetInt("coins", *c.store);
    else g.prefs->DeleteKey("coins");
    EXPECT_EQ(Wallet::Reconcile(c.file, *g.prefs), c.balance) << c.file;
  }
}

TEST_F(WalletTest, AGrantWritesTheLiveBalanceToBothCopies) {
  g.prefs->SetInt("coins", 99999);  // a grant does not reconcile first
  Wallet w;
  w.coins = 2000;
  w.Grant(g.e, 1500);  // no file yet: it is made
  EXPECT_EQ(w.coins, 3500);
  EXPECT_EQ(FileCoins(), 3500);
  EXPECT_EQ(g.prefs->GetInt("coins"), 3500);

  // A balance near the top of its range stops there instead of wrapping round to a debt.
  w.coins = 2147483000;
  w.Grant(g.e, 100000);
  EXPECT_EQ(w.coins, 2147483647);
  EXPECT_EQ(FileCoins(), 2147483647);
  EXPECT_EQ(g.prefs->GetInt("coins"), 2147483647);
}

TEST_F(WalletTest, AnItemIsPaidForOnceEverAndNeverOnCredit) {
  player_data::Ensure(g.e);
  Wallet w;
  w.coins = 3000;
  EXPECT_TRUE(w.SpendOn(g.e, "flags", true, 1500));
  EXPECT_EQ(w.coins, 1500);
  EXPECT_EQ(doc::Text(doc::At(g.ReadPlayerData(), "tilestyles"), "flags"), "ok");
  EXPECT_EQ(FileCoins(), 1500);
  EXPECT_EQ(g.prefs->GetInt("coins"), 1500);

  EXPECT_FALSE(w.SpendOn(g.e, "flags", true, 1500));  // the file already holds it
  EXPECT_FALSE(w.SpendOn(g.e, "white", false, 35000));  // short
  EXPECT_EQ(w.coins, 1500);
  EXPECT_EQ(FileCoins(), 1500);
  EXPECT_TRUE(w.SpendOn(g.e, "red", false, 1000));  // a background is kept apart from the styles
  EXPECT_EQ(doc::Text(doc::At(g.ReadPlayerData(), "bgstyles"), "red"), "ok");
  EXPECT_EQ(w.coins, 500);
}

}  // namespace
