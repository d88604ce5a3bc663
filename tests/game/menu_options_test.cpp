// The options panel's switches and the customize panel of the menu.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "platform/doc/lenient.h"

namespace {

// SetUp has already opened a menu before the test body runs. A test that changes stored settings
// has to open the menu again and take the new pointer, because m belongs to the earlier load.
struct Options : ::testing::Test {
  MenuFixture f;
  MenuManager* m = nullptr;
  void SetUp() override {
    f.LaterStart();
    m = f.Open();
  }
  eng::AudioSource* Source() { return m->gameObject()->GetComponent<eng::AudioSource>(); }
  // Scans the whole audio log, so the result is a running total: take a count before an action and
  // compare it afterwards. With btn_sound null the && stops early and the count stays 0.
  size_t Clicks() {
    size_t n = 0;
    for (auto& p : f.g.audio.silent->log()) n += m->btn_sound && p.clip == m->btn_sound->name;
    return n;
  }
};

TEST_F(Options, TheSoundSwitchIsHeardWhenItMutesAndSilentWhenItComesBack) {
  m->DisplayOption();
  EXPECT_EQ(m->soundBtn->sprite->name, "sound");
  // Taken after DisplayOption, so a click made by opening the panel can't be mistaken for the
  // switch's own.
  size_t before = Clicks();
  m->TurnOffOnSound();
  EXPECT_EQ(Clicks(), before + 1);
  EXPECT_FALSE(m->hasSound);
  EXPECT_EQ(m->soundBtn->sprite, m->SpriteNoSound);
  EXPECT_EQ(f.g.prefs->GetString("sound"), "no");
  m->TurnOffOnSound();
  EXPECT_EQ(Clicks(), before + 1);
  EXPECT_TRUE(m->hasSound);
  EXPECT_EQ(m->soundBtn->sprite, m->SpriteSound);
  EXPECT_EQ(f.g.prefs->GetString("sound"), "yes");
}

TEST_F(Options, SettingsStoredOffShowOnTheirSwitchesAndSilenceTheMenu) {
  // Written after SetUp opened its menu, hence the second Open below: the new menu reads the
  // stored switches as it loads.
  f.g.prefs->SetString("sound", "no");
  f.g.prefs->SetString("autozoom", "no");
  m = f.Open();
  EXPECT_FALSE(m->hasSound);
  m->DisplayOption();
  EXPECT_EQ(m->soundBtn->sprite, m->SpriteNoSound);
  EXPECT_EQ(m->autoZoomBtn->sprite, m->SpriteNoZoom);
  // The log also holds what the SetUp menu did, so zero means that neither opening clicked and
  // that DisplayOption stayed silent with sound off.
  EXPECT_EQ(Clicks(), 0u);
}

TEST_F(Options, TwoAutoZoomPressesLeaveItOn) {
  m->DisplayOption();
  m->TurnOffOnAutoZoom();
  EXPECT_EQ(f.g.prefs->GetString("autozoom"), "no");
  EXPECT_EQ(m->autoZoomBtn->sprite->name, "nozoom");
  m->TurnOffOnAutoZoom();
  EXPECT_EQ(f.g.prefs->GetString("autozoom"), "yes");
  EXPECT_EQ(m->autoZoomBtn->sprite->name, "zoom");
}

TEST_F(Options, RateTheAppOpensTheStorePageAndDataSettingsThePrivacyPageThroughTheBridge) {
  m->RateTheApp();
  // ASSERT, because the next line indexes the list and an empty one would be read out of range.
  ASSERT_EQ(f.g.opened.size(), 1u);
  EXPECT_EQ(f.g.opened[0], m->store_page_url);
  m->OpenDataSettingsBtn();
  ASSERT_EQ(f.g.opened.size(), 2u);
  EXPECT_EQ(f.g.opened[1], "https://service.test/privacy.php");
  // Without the bridge the button does nothing.
  f.g.e.Destroy(f.Find("QuorelManager"));
  f.Frames(1);
  m->OpenDataSettingsBtn();
  EXPECT_EQ(f.g.opened.size(), 2u);
}

struct Customize : ::testing::Test {
  MenuFixture f;
  MenuManager* m = nullptr;
  // The player data has to be written before the menu opens, since the balance is read at load.
  // Settle lets the panel finish sliding, because a confirm click during a slide is ignored.
  void Open(int coins) {
    f.LaterStart();
    f.SetPlayer(1, {}, coins);
    m = f.Open();
    m->DisplayCustomize();
    f.Settle();
  }
  // An unknown id throws from at(), so a misspelt one fails the test instead of passing for a
  // hidden marker. A button without a marker counts as not shown.
  bool MarkerShown(const std::string& id) {
    auto* marker = m->shop.Marker(m->shop.buttons.at(id));
    return marker && marker->gameObject()->activeSelf();
  }
  bool PriceShown(const std::string& id) {
    auto* label = m->shop.PriceLabel(m->shop.buttons.at(id));
    return label && label->gameObject()->activeSelf();
  }
};

TEST_F(Customize, ANewPlayerOwnsClassicAndGreenOnly) {
  Open(2000);
  // Ownership follows the price through the whole catalogue: price 0 is owned from the start,
  // anything else is not. The id in the message names the item that broke the rule.
  for (auto& item : kCatalogue) EXPECT_EQ(m->shop.Owns(item), item.price == 0) << item.id;
  EXPECT_TRUE(MarkerShown("classic"));
  EXPECT_TRUE(MarkerShown("green"));
  EXPECT_TRUE(PriceShown("flags"));
  EXPECT_TRUE(PriceShown("white"));
  // The panels move as a pair: customize rests at 0 when open and at -500 when closed, while the
  // intro is pushed up to 500.
  EXPECT_EQ(m->CustomizeContainer->rectTransform()->anchoredPosition.y, 0);
  EXPECT_EQ(m->IntroContainer->rectTransform()->anchoredPosition.y, 500);
}

TEST_F(Customize, ExactlyEnoughCoinsBuyFlags) {
  // The exact price, 1500, is the boundary: the purchase has to go through at equality and leave
  // 0. The case of 1499 below covers the other side.
  Open(1500);
  m->SelectStyle("flags");
  ASSERT_TRUE(m->shop.facing_purchase);
  EXPECT_TRUE(m->shop.purchaseBtn->gameObject()->activeSelf());
  EXPECT_FALSE(m->shop.no_purchase->activeSelf());
  // The click counts once the popup has stopped moving; without this wait it would be dropped.
  f.Settle();
  m->shop.purchaseBtn->Click();
  EXPECT_EQ(m->current_coins, 0);
  EXPECT_EQ(m->coin_text_count->text, "0");
  EXPECT_TRUE(m->shop.Owns(*FindCatalogueItem("flags")));
  EXPECT_EQ(f.g.prefs->GetString("tile"), "flags");
  // The balance is kept in the preferences and in the player document, and a menu start takes the
  // larger. If just one of them fell to 0, the next start would give the 1500 back.
  EXPECT_EQ(f.g.prefs->GetInt("coins"), 0);
  auto data = f.g.ReadPlayerData();
  EXPECT_EQ(data["tilestyles"]["flags"], "ok");
  EXPECT_EQ(doc::Int(data, "coins"), 0);
  EXPECT_TRUE(MarkerShown("flags"));
  EXPECT_FALSE(MarkerShown("classic"));
  EXPECT_FALSE(PriceShown("flags"));
  f.Settle();
  EXPECT_FALSE(m->shop.facing_purchase);
  EXPECT_EQ(m->CustomizeContainer->rectTransform()->anchoredPosition.y, 0);
}

TEST_F(Customize, AStyleIsPaidForOnceEvenWhenConfirmedDuringTheSlideOrAgain) {
  // Twice the price, so a second payment would be affordable and show up as 0 instead of 1500.
  Open(3000);
  m->SelectStyle("flags");
  f.Frames(12);  // the popup is still sliding in
  // Guards the premise: had the slide already ended, the next click would be a proper purchase and
  // the unchanged balance below would prove nothing.
  ASSERT_TRUE(m->moving());
  m->shop.purchaseBtn->Click();
  EXPECT_EQ(m->current_coins, 3000);
  f.Settle();
  m->shop.purchaseBtn->Click();
  EXPECT_EQ(m->current_coins, 1500);
  m->shop.purchaseBtn->Click();  // the popup on its way out
  f.Settle();
  m->ConfirmPurchase("flags", 1500);  // owned now: nothing more to pay
  EXPECT_EQ(m->current_coins, 1500);
  EXPECT_EQ(f.g.prefs->GetInt("coins"), 1500);
  EXPECT_EQ(doc::Int(f.g.ReadPlayerData(), "coins"), 1500);
}

TEST_F(Customize, OneCoinShortShowsTheMessageAndNoConfirmButton) {
  Open(1499);
  m->SelectStyle("flags");
  EXPECT_TRUE(m->shop.facing_purchase);
  EXPECT_TRUE(m->shop.no_purchase->activeSelf());
  EXPECT_FALSE(m->shop.purchaseBtn->gameObject()->activeSelf());
  // Calls the purchase directly, past the hidden button: the balance is compared with the price
  // here too, so 1499 against 1500 changes neither the coins nor the chosen tile.
  m->ConfirmPurchase("flags", 1500);
  EXPECT_EQ(m->current_coins, 1499);
  EXPECT_FALSE(f.g.prefs->HasKey("tile"));
}

TEST_F(Customize, SelectingWhileThePopupIsOpenDoesNothing) {
  Open(1500);
  m->SelectStyle("flags");
  f.Settle();
  // Both items are owned from the start, so neither can be turned down for its price; the open
  // popup is what holds the selection back.
  m->SelectStyle("green");
  m->SelectStyle("classic");
  EXPECT_FALSE(f.g.prefs->HasKey("tile"));
  EXPECT_FALSE(f.g.prefs->HasKey("background"));
  // The back key closes the popup first, then the panel.
  f.g.e.input().FeedBack();
  f.Frames(1);
  f.Settle();
  EXPECT_FALSE(m->shop.facing_purchase);
  EXPECT_TRUE(m->facing_customize());
  f.g.e.input().FeedBack();
  f.Frames(1);
  f.Settle();
  EXPECT_FALSE(m->facing_customize());
  EXPECT_EQ(m->CustomizeContainer->rectTransform()->anchoredPosition.y, -500);
}

TEST_F(Customize, ThePlayersIdShowsWhenKnown) {
  f.g.prefs->SetString("player_id", "P-77");
  Open(2000);
  EXPECT_TRUE(m->userid->gameObject()->activeSelf());
  EXPECT_EQ(m->userid->text, "user id: P-77");
}

}  // namespace
