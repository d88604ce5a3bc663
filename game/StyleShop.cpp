/*
 * Runs the customize panel: picking an owned style applies and stores it, while picking another
 * opens the popup, where ConfirmPurchase pays and then selects it. The catalogue ids tie together
 * the buttons, the owned map and the stored choice. A marker's picture tells that an item is
 * owned, and its visibility tells which owned item is chosen. facing_purchase is set when the
 * popup opens and cleared when it closes, and blocks new selections in between.
 */
#include "game/StyleShop.h"

#include "game/GameServices.h"
#include "game/SettingsKeys.h"
#include "platform/doc/lenient.h"

using namespace eng;

// The row count must equal the array size here and in the header: with too few rows the rest would
// have null ids, which FindCatalogueItem cannot compare.
const std::array<CatalogueItem, 16> kCatalogue = {{
    {"classic", true, 0, "", "tileClassic"},
    {"gold", true, 200000, "tileGoldAvailable", "tileGold"},
    {"egypt", true, 45000, "tileEgyptAvailable", "tileEgypt"},
    {"usa", true, 130000, "tileUSAAvailable", "tileUSA"},
    {"maya", true, 160000, "tileMayaAvailable", "tileMaya"},
    {"numbers", true, 10000, "tileNumbersAvailable", "tileNumber"},
    {"casino", true, 95000, "tileCasinoAvailable", "tileCasino"},
    {"pirates", true, 20000, "tilePiratesAvailable", "tilePirates"},
    {"emerald", true, 180000, "tileEmeraldAvailable", "tileEmerald"},
    {"emoji", true, 5000, "tileEmojiAvailable", "tileEmoji"},
    {"flags", true, 1500, "tileFlagsAvailable", "tileFlags"},
    {"green", false, 0, "", "bgGreen"},
    {"red", false, 1000, "RedBGAvailable", "bgRed"},
    {"wood", false, 5000, "WoodBGAvailable", "bgWood"},
    {"blue", false, 15000, "BlueBGAvailable", "bgBlue"},
    {"white", false, 35000, "WhiteBGAvailable", "bgWhite"},
}};

// The pointer refers to the constant table and stays valid for the whole run; null means an
// unknown id.
const CatalogueItem* FindCatalogueItem(const std::string& id) {
  for (auto& item : kCatalogue)
    if (id == item.id) return &item;
  return nullptr;
}

// A background's id is refused too: "red" gives "classic". The result is therefore an id the
// catalogue holds, which Prepare relies on.
std::string ChosenTileStyle(const std::string& stored) {
  auto* item = FindCatalogueItem(stored);
  return item && item->tile ? stored : "classic";
}

std::string ChosenBackground(const std::string& stored) {
  auto* item = FindCatalogueItem(stored);
  return item && !item->tile ? stored : "green";
}

// Only adds to owned. An id counts when it is a paid item filed under its own kind, so "gold"
// under "bgstyles" is skipped; the value beside it is not looked at.
void StyleShop::LoadOwnership(const nlohmann::ordered_json& data) {
  for (const char* key : {"tilestyles", "bgstyles"}) {
    const auto& obj = doc::At(data, key);
    if (!obj.is_object()) continue;
    for (auto& [id, value] : obj.items()) {
      auto* item = FindCatalogueItem(id);
      if (item && item->price > 0 && item->tile == (std::string(key) == "tilestyles")) owned[id] = true;
    }
  }
}

Text* StyleShop::PriceLabel(GameObject* button) const {
  return button ? button->GetComponentInChildren<Text>(true) : nullptr;
}

Image* StyleShop::Marker(GameObject* button) const {
  if (!button) return nullptr;
  auto images = button->GetComponentsInChildren<Image>(true);
  // The second image under the button is the marker, so the order of images in the scene matters.
  return images.size() > 1 ? images[1] : nullptr;
}

// Changes the marker's picture but not its visibility, which depends on the choice. Free items are
// left as the scene has them.
void StyleShop::MarkOwned(const CatalogueItem& item) {
  GameObject* b = buttons.count(item.id) ? buttons[item.id] : nullptr;
  if (!b || item.price == 0) return;
  if (auto* label = PriceLabel(b)) label->gameObject()->SetActive(false);
  if (auto* marker = Marker(b)) marker->sprite = check;
}

// Hides the markers of one kind except that of the given style. Items not owned are skipped, so
// their markers keep the state the scene gave them.
void StyleShop::DeactivateChecks(const std::string& style, bool tiles) {
  for (auto& item : kCatalogue) {
    if (item.tile != tiles || style == item.id || !Owns(item)) continue;
    if (auto* marker = Marker(buttons.count(item.id) ? buttons[item.id] : nullptr)) marker->gameObject()->SetActive(false);
  }
}

// Marks ownership first, then leaves one owned tile marker and one owned background marker
// showing.
void StyleShop::Prepare(const std::string& storedTile, const std::string& storedBackground) {
  load_customize = true;
  for (auto& item : kCatalogue)
    if (Owns(item)) MarkOwned(item);
  for (const std::string& chosen : {ChosenTileStyle(storedTile), ChosenBackground(storedBackground)}) {
    auto* item = FindCatalogueItem(chosen);
    DeactivateChecks(chosen, item->tile);
    if (auto* marker = Marker(buttons.count(chosen) ? buttons[chosen] : nullptr)) marker->gameObject()->SetActive(true);
  }
}

void StyleShop::SelectStyle(Engine& e, const std::string& style, Wallet& wallet) {
  // A click during a slide or behind the open popup is ignored.
  if ((hooks.sliding && hooks.sliding()) || facing_purchase) return;
  auto* item = FindCatalogueItem(style);
  if (!item) return;
  if (hooks.playSound) hooks.playSound("btn");
  GameObject* button = buttons.count(style) ? buttons[style] : nullptr;
  if (!Owns(*item)) {
    DisplayBuyMenu(e, button, item->price, style, wallet);
    return;
  }
  DeactivateChecks(style, item->tile);
  if (auto* marker = Marker(button)) marker->gameObject()->SetActive(true);
  setting::Set(Prefs(e), item->tile ? setting::tile : setting::background, style);
  if (hooks.apply) hooks.apply(*item);
}

void StyleShop::DisplayBuyMenu(Engine& e, GameObject* button, int price, const std::string& style, Wallet& wallet) {
  facing_purchase = true;
  if (hooks.playSound) hooks.playSound("btn");
  // The copy from the previous opening stays until now, and the pointer is cleared in case no new
  // copy is made.
  if (new_item) e.Destroy(new_item);
  new_item = nullptr;
  GameObject* slot = new_item_parent ? new_item_parent : PurchaseContainer;
  if (button && slot) {
    new_item = e.Clone(button, &slot->transform());
    if (auto* r = new_item->rectTransform()) r->anchoredPosition = {15, -20};
    // The copy is for display only; its buttons must not act as the catalogue's do.
    for (auto* b : new_item->GetComponentsInChildren<Button>(true)) b->RemoveAllListeners();
  }
  if (coin_count_buy_menu) coin_count_buy_menu->text = std::to_string(wallet.coins);
  // An exact balance is enough: 1500 coins buy "flags" at 1500, while 1499 show no_purchase
  // instead.
  bool enough = wallet.coins >= price;
  if (no_purchase) no_purchase->SetActive(!enough);
  if (purchaseBtn) {
    purchaseBtn->gameObject()->SetActive(enough);
    // The id and price are copied, but the engine and wallet are held by reference and must
    // outlive the listener.
    if (enough) purchaseBtn->SetListener([this, &e, style, price, &wallet] { ConfirmPurchase(e, style, price, wallet); });
  }
  // The popup moves to its place while the customize panel moves 500 away; CloseBuyMenu sends the
  // opposite targets.
  if (hooks.slide) hooks.slide({0, 0}, {0, 500});
}

void StyleShop::ConfirmPurchase(Engine& e, const std::string& style, int price, Wallet& wallet) {
  auto* item = FindCatalogueItem(style);
  // While the popup slides in or out its button is not to be trusted: a confirm then, or for an
  // item already owned, would pay a second time.
  if (!facing_purchase || (hooks.sliding && hooks.sliding()) || !item || Owns(*item)) return;
  // Payment comes before any change of ownership or markers; when it fails, the popup stays open
  // and nothing is marked as owned.
  if (!wallet.SpendOn(e, item->id, item->tile, price)) return;
  if (hooks.playSound) hooks.playSound("cash");
  if (hooks.showBalance) hooks.showBalance(wallet.coins);
  // From here the check at the top turns away a repeated confirm.
  owned[style] = true;
  DeactivateChecks(style, item->tile);
  MarkOwned(*item);
  if (auto* marker = Marker(buttons.count(style) ? buttons[style] : nullptr)) marker->gameObject()->SetActive(true);
  if (hooks.apply) hooks.apply(*item);
  setting::Set(Prefs(e), item->tile ? setting::tile : setting::background, style);
  // Closes without the click sound, as the purchase has played its own.
  CloseBuyMenu(false);
}

void StyleShop::CloseBuyMenu(bool play_btn_sound) {
  // Returning here leaves facing_purchase as it was, so a close asked for in mid-slide has to be
  // asked for again.
  if (hooks.sliding && hooks.sliding()) return;
  if (play_btn_sound && hooks.playSound) hooks.playSound("btn");
  facing_purchase = false;
  if (hooks.slide) hooks.slide({0, -500}, {0, 0});
}
