#include "scenes/customize_panel.h"

#include <algorithm>
#include <map>

#include "game/CoinText.h"

using namespace eng;

namespace scenes {


CustomizePanel BuildCustomizePanel(PanelKit& panels, GameObject* canvas, StyleShop& shop, const CustomizeHandlers& h,
                                   const std::function<std::string(const std::string&)>& english) {
  UiKit& kit = panels.ui();
  const bool portrait = panels.portrait();
  CustomizePanel p;
  float cardW = portrait ? 270 : 560;
  Card customize = panels.DimCard(canvas, "CustomizeContainer", {cardW, 470}, {0, -500});
  p.container = customize.layer;
  GameObject* card = customize.card;
  panels.CloseButton(card, "HideCustomize", h.close);
  p.texts["customize"] = panels.Title(card, "customize", english("customize"));

  // The balance: its text is placed by its width inside a 250-unit bar (the coin follows it).
  GameObject* bar = kit.Node("balanceBar", card, {0, -42}, {250, 24}, Anchor::Top());
  p.balance = kit.Label("balance", bar, "0     ", {0, -10}, {120, 24}, {16, palette::kInk, FontStyle::Bold, TextAnchor::MiddleLeft},
                        {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}});
  // The five spaces after the amount leave room for the coin at the end of the text's box.
  kit.Box("balanceCoin", p.balance->gameObject(), {-9, 0}, {18, 18}, palette::kGold, "coin", {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}});
  p.userid = kit.Label("userid", card, "", {0, 20}, {240, 18}, {11, palette::kInk}, Anchor::Bottom());
  p.userid->gameObject()->SetActive(false);

  // The catalogue: tile styles, then backgrounds, as buttons with a price label (their first text),
  // a marker (their second picture) and their name under the price.
  auto check = kit.Sprite("check");
  shop.check = check;
  const Anchor topCentre{{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}};
  struct Section {
    const char* key;
    bool tiles;
    float headingY, firstRowY;
    int columns;
    float cellW, rowH;
    Vec2 button;
  };
  const Section sections[] = {
      portrait ? Section{"tiles_style", true, -74, -116, 4, 62, 86, {54, 60}}
               : Section{"tiles_style", true, -74, -116, 8, 66, 86, {54, 60}},
      portrait ? Section{"backgrounds", false, -350, -392, 5, 52, 0, {46, 52}}
               : Section{"backgrounds", false, -276, -322, 5, 66, 0, {54, 60}},
  };
  for (const Section& sec : sections) {
    p.texts[sec.key] = kit.Label(sec.key, card, english(sec.key), {0, sec.headingY}, {240, 22}, {15, palette::kInk, FontStyle::Bold}, topCentre);
    int i = 0, count = 0;
    for (auto& item : kCatalogue) count += item.tile == sec.tiles;
    for (auto& item : kCatalogue) {
      if (item.tile != sec.tiles) continue;
      int col = i % sec.columns, row = i / sec.columns;
      int inRow = std::min(sec.columns, count - row * sec.columns);  // the last row is centred too
      float x = (col - (inRow - 1) / 2.0f) * sec.cellW;
      float y = sec.firstRowY - row * sec.rowH;
      std::string preview = sec.tiles ? std::string("preview_") + item.id : std::string("bg_") + item.id;
      std::string id = item.id;
      Button* b = kit.Btn(item.button, card, {x, y}, sec.button, preview, Color::White(),
                          [select = h.select, id] { select(id); }, topCentre);
      GameObject* o = b->gameObject();
      float below = -sec.button.y / 2;
      Text* price = kit.Label("price", o, CoinAmountText(item.price), {0, below - 8}, {70, 14},
                              {11, palette::kInk, FontStyle::Bold});
      if (item.price == 0) price->gameObject()->SetActive(false);
      Image* marker = kit.Box("marker", o, {sec.button.x / 2 - 6, sec.button.y / 2 - 6}, {20, 20}, Color::White(),
                              item.price == 0 ? "check" : "lock");
      if (item.price == 0) marker->sprite = check;
      p.texts[id] = kit.Label("name", o, english(id), {0, below - 20}, {70, 12}, {9, palette::kInk});
      shop.buttons[id] = o;
      ++i;
    }
  }

  // The buy-with-coins popup.
  Card purchase = panels.DimCard(canvas, "PurchaseContainer", {250, 280}, {0, -500});
  p.purchase = purchase.layer;
  GameObject* pc = purchase.card;
  shop.PurchaseContainer = p.purchase;
  // The copy of the button being bought sits at (15, -20) in this slot, left of the balance.
  shop.new_item_parent = kit.Node("newItemSlot", pc, {-95, -44}, {0, 0}, Anchor::Top());
  panels.CloseButton(pc, "CloseBuyMenu", [closeBuy = h.closeBuy] { closeBuy(true); });
  p.texts["buy_item"] = panels.Title(pc, "buy_item", english("buy_item"));
  p.texts["your_current_balance"] = kit.Label("your_current_balance", pc, english("your_current_balance"), {40, 40}, {160, 40}, {13, palette::kInk});
  shop.coin_count_buy_menu = kit.Label("coin_count_buy_menu", pc, "0", {40, 8}, {160, 26}, {20, palette::kInk, FontStyle::Bold});
  shop.no_purchase = kit.Node("no_purchase", pc, {0, -110}, {230, 60});
  p.texts["balance_too_low"] = kit.Label("balance_too_low", shop.no_purchase, english("balance_too_low"), {0, 10}, {230, 22}, {15, palette::kRed, FontStyle::Bold});
  p.texts["play_more_or"] = kit.Label("play_more_or", shop.no_purchase, english("play_more_or"), {0, -14}, {230, 22}, {13, palette::kInk});
  shop.no_purchase->SetActive(false);
  shop.purchaseBtn = panels.TextButton(pc, "purchaseBtn", english("buy_upgrade"), {0, -110}, {170, 46}, nullptr, palette::kJade);
  p.texts["buy_upgrade"] = PanelKit::LabelOf(shop.purchaseBtn);
  return p;
}

}  // namespace scenes
