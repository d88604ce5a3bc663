#pragma once
// Tile styles and table backgrounds bought with coins: the catalogue, what is owned, the customize
// panel's markers and price labels, and the buy-with-coins popup. The menu and the game screen
// each hold one and behave the same; the hooks are where they differ.
#include <array>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Wallet.h"
#include "platform/core/engine.h"
#include "platform/ui/widgets.h"

struct CatalogueItem {
  const char* id;
  bool tile;        // a tile style, else a background
  int price;        // 0: free, always owned
  const char* flag;    // the owned flag's name
  const char* button;  // the catalogue button's name in the scene
};

extern const std::array<CatalogueItem, 16> kCatalogue;
const CatalogueItem* FindCatalogueItem(const std::string& id);
// The ten paid tile styles and four paid backgrounds name themselves; anything else is the free one.
std::string ChosenTileStyle(const std::string& stored);
std::string ChosenBackground(const std::string& stored);

class StyleShop {
 public:
  struct Hooks {
    std::function<void(const std::string&)> playSound;
    std::function<void(const CatalogueItem&)> apply;  // the game screen re-skins at once
    std::function<void(int)> showBalance;
    // Slides the popup and the customize panel to their targets; onArrival ends the slide.
    std::function<void(eng::Vec2 popup, eng::Vec2 customize)> slide;
    std::function<bool()> sliding;
  } hooks;

  // Set in the scene.
  std::map<std::string, eng::GameObject*> buttons;  // by identifier
  eng::GameObject* PurchaseContainer = nullptr;  // the popup (it slides)
  eng::GameObject* new_item_parent = nullptr;   // where the copy of the bought button sits
  eng::Text* coin_count_buy_menu = nullptr;
  eng::GameObject* no_purchase = nullptr;
  eng::Button* purchaseBtn = nullptr;
  std::shared_ptr<eng::Sprite> check;

  std::map<std::string, bool> owned;  // paid items the player owns
  bool facing_purchase = false;
  bool load_customize = false;
  eng::GameObject* new_item = nullptr;

  // Reads "tilestyles" and "bgstyles": every identifier present counts as owned.
  void LoadOwnership(const nlohmann::ordered_json& playerData);
  bool Owns(const CatalogueItem& item) const { return item.price == 0 || owned.count(item.id) > 0; }
  // Once per scene, on the first opening: the markers and price labels of what is owned.
  void Prepare(const std::string& storedTile, const std::string& storedBackground);

  void SelectStyle(eng::Engine& e, const std::string& style, Wallet& wallet);
  void DisplayBuyMenu(eng::Engine& e, eng::GameObject* button, int price, const std::string& style, Wallet& wallet);
  // Buys from the open popup once it stands still, an item not owned yet: its coins are taken once, ever.
  void ConfirmPurchase(eng::Engine& e, const std::string& style, int price, Wallet& wallet);
  void CloseBuyMenu(bool play_btn_sound);
  void DeactivateTileCheck(const std::string& style) { DeactivateChecks(style, true); }
  void DeactivateBGCheck(const std::string& style) { DeactivateChecks(style, false); }

  eng::Text* PriceLabel(eng::GameObject* button) const;
  eng::Image* Marker(eng::GameObject* button) const;

 private:
  void DeactivateChecks(const std::string& style, bool tiles);
  void MarkOwned(const CatalogueItem& item);
};
