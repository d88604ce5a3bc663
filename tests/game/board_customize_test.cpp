// The game screen's customize panel: buying with exactly enough coins, refusing one coin short,
// re-skinning the board at once, and the daily board staying gold.
#include <gtest/gtest.h>

#include "game/PlayerData.h"
#include "game/TileManager.h"
#include "game_fixture.h"
#include "platform/doc/lenient.h"

namespace {

// Drives the board's customize panel through a real game screen, checking what a purchase does to
// the coins, the saved choice and the tiles. Each test sets up its state before the level opens,
// acts through the board or its shop, then reads the results back from the board, the preferences
// and the player document. The waits matter: the panel and its purchase popup slide, and a click
// on the purchase button during the slide buys nothing.
struct BoardCustomize : ::testing::Test {
  GameFixture g;
  // The balance goes into the player document, as text, before the level starts, so the board
  // opens with it. The closing wait lets the panel settle before a test selects a style.
  BoardManager* Open(int coins) {
    player_data::Ensure(g.e);
    auto doc = g.ReadPlayerData();
    doc["coins"] = std::to_string(coins);
    g.WritePlayerData(doc);
    BoardManager* b = g.PlayLevel(5, 4);
    b->Customize();
    g.Wait(1);
    return b;
  }
  // The picture of the first tile on the board.
  std::shared_ptr<eng::Sprite> FirstFace(BoardManager* b) {
    // Returns on the first pass; a board with no tiles left falls through to null.
    for (auto& t : b->InspectTiles())
      return b->tiles_array(t[0], t[1], t[2])->face()->sprite;
    return nullptr;
  }
};

TEST_F(BoardCustomize, ExactlyEnoughCoinsBuyAStyleThatIsAppliedAtOnce) {
  BoardManager* b = Open(1500);
  EXPECT_TRUE(b->facing_customize);
  EXPECT_TRUE(b->gamePaused);
  auto before = FirstFace(b);
  b->SelectStyle("flags");
  g.Wait(1);
  EXPECT_TRUE(b->shop.facing_purchase);
  EXPECT_TRUE(b->shop.purchaseBtn->gameObject()->activeSelf());
  EXPECT_FALSE(b->shop.no_purchase->activeSelf());
  EXPECT_EQ(b->shop.coin_count_buy_menu->text, "1500");
  b->SelectStyle("classic");  // blocked while the popup is open
  EXPECT_EQ(g.prefs->GetString("tile"), "");
  b->shop.purchaseBtn->Click();
  // 1500 coins less the price of 1500 leaves 0: an exact balance is enough. The board, the
  // preferences and the player document must all agree on it.
  EXPECT_EQ(b->current_coins, 0);
  EXPECT_EQ(g.prefs->GetInt("coins"), 0);
  EXPECT_EQ(g.prefs->GetString("tile"), "flags");
  auto doc = g.ReadPlayerData();
  EXPECT_EQ(doc::Text(doc::At(doc, "tilestyles"), "flags"), "ok");
  EXPECT_EQ(doc::Text(doc, "coins"), "0");
  EXPECT_EQ(b->selected_style, "flags");
  // Compares sprite pointers, so the tiles already on the board must have changed picture without
  // the level being reopened.
  EXPECT_NE(FirstFace(b), before);
  EXPECT_FALSE(b->shop.PriceLabel(b->shop.buttons["flags"])->gameObject()->activeSelf());
  EXPECT_EQ(b->shop.Marker(b->shop.buttons["flags"])->sprite, b->shop.check);
  g.Wait(1);
  EXPECT_FALSE(b->shop.facing_purchase);
  // The next game screen opens in the bought style.
  b = g.PlayLevel(5, 4);
  EXPECT_EQ(b->selected_style, "flags");
}

TEST_F(BoardCustomize, AStyleIsPaidForOnceEvenWhenConfirmedDuringTheSlideOrAgain) {
  BoardManager* b = Open(3000);
  b->SelectStyle("flags");
  g.Frames(12);  // the popup is still sliding in
  ASSERT_TRUE(b->customizeSliding);
  b->shop.purchaseBtn->Click();
  EXPECT_EQ(b->current_coins, 3000);
  g.Wait(1);
  b->shop.purchaseBtn->Click();
  EXPECT_EQ(b->current_coins, 1500);
  g.Wait(1);
  // Calls the purchase directly, past the button. The 1500 coins left would still cover the price,
  // so only the ownership can stop a second charge.
  b->ConfirmPurchase("flags", 1500);
  EXPECT_EQ(b->current_coins, 1500);
  EXPECT_EQ(g.prefs->GetInt("coins"), 1500);
  EXPECT_EQ(doc::Int(g.ReadPlayerData(), "coins"), 1500);
}

TEST_F(BoardCustomize, OneCoinShortShowsTheMessageAndSpendsNothing) {
  BoardManager* b = Open(1499);
  b->SelectStyle("flags");
  g.Wait(1);
  EXPECT_TRUE(b->shop.no_purchase->activeSelf());
  EXPECT_FALSE(b->shop.purchaseBtn->gameObject()->activeSelf());
  // The button is hidden, so the call is made directly: 1499 against 1500 must be refused here
  // too.
  b->ConfirmPurchase("flags", 1500);  // tested again: still short
  EXPECT_EQ(b->current_coins, 1499);
  EXPECT_FALSE(b->shop.Owns(*FindCatalogueItem("flags")));
  b->CloseBuyMenu(true);
  g.Wait(1);
  EXPECT_FALSE(b->shop.facing_purchase);
  // The back key closes the panel; the board goes on.
  b->BackKey();
  g.Wait(1);
  EXPECT_FALSE(b->facing_customize);
  EXPECT_FALSE(b->gamePaused);
  EXPECT_TRUE(b->player_can_move);
}

TEST_F(BoardCustomize, ANewPlayerOwnsClassicAndGreenAndTheBadgeGoesOnFirstOpening) {
  player_data::Ensure(g.e);
  BoardManager* b = g.PlayLevel(40, 39);
  EXPECT_TRUE(b->Notification->activeSelf());
  b->CloseReward10level();  // level 40's bonus
  b->Customize();
  EXPECT_FALSE(b->Notification->activeSelf());
  // Checks both directions: free items are owned from the start, and priced ones are not.
  for (auto& item : kCatalogue) EXPECT_EQ(b->shop.Owns(item), item.price == 0) << item.id;
  EXPECT_TRUE(b->shop.Marker(b->shop.buttons["classic"])->gameObject()->activeSelf());
  EXPECT_TRUE(b->shop.PriceLabel(b->shop.buttons["gold"])->gameObject()->activeSelf());
}

TEST_F(BoardCustomize, TheDailyBoardIsGoldWhateverTheChoiceAndHasNoCustomizeButton) {
  g.prefs->SetString("tile", "numbers");
  BoardManager* b = g.PlayDaily(5, 4);
  EXPECT_EQ(b->selected_style, "gold");
  EXPECT_FALSE(b->customize_button->activeSelf());
  // The daily board must only override the style, not save gold over it, so the next ordinary
  // level is back to numbers.
  b = g.PlayLevel(5, 4);
  EXPECT_EQ(b->selected_style, "numbers");
  b = g.PlayLevel(1, 305);
  b->Customize();  // below level 2 it does nothing
  EXPECT_FALSE(b->facing_customize);
}

}  // namespace
