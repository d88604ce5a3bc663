#include "scenes/customize_panel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/CoinText.h"

using namespace eng;

namespace scenes {

namespace {

// One part of the catalogue: a heading over a grid of cells, each a preview button with its price
// and its name under it.
struct Section {
  const char* key;  // the heading's catalogue key
  bool tiles;
  float x;               // the middle of the section across the card
  float headingY, gridY;  // below the card's top edge
  int columns;
  Vec2 cell;      // a cell's width and height
  Vec2 preview;   // the preview button in it
};

// Distances below the card's top edge; x from its middle.
struct CustomizeLayout {
  Vec2 card;
  float balanceY;
  int headingFont, balanceFont, priceFont, nameFont, idFont;
  Section sections[2];
  Vec2 userid;  // under the backgrounds
  float useridWidth;
  // the buy popup
  Vec2 popup;
  Vec2 itemSlot;  // the copy of the button stands at (15, -20) from here
  Vec2 balanceText, balanceTextSize;
  int balanceTextFont, countFont;
  Vec2 count, countSize;
  Vec2 buy, buySize;
  int tooLowFont, playMoreFont;
};

// Portrait: tile styles four across in three rows, the backgrounds five across under them.
const CustomizeLayout kPortraitCustomize{
    {272, 488}, 50, 15, 16, 11, 10, 11,
    {{"tiles_style", true, 0, 78, 102, 4, {60, 84}, {48, 50}},
     {"backgrounds", false, 0, 356, 380, 5, {48, 74}, {42, 44}}},
    {0, -466}, 240,
    {264, 300}, {-85, 40}, {52, 42}, {130, 40}, 13, 20, {52, 6}, {136, 30}, {0, -94}, {180, 48}, 15, 13};
// Landscape: tile styles four across on the left, the backgrounds three across on the right, the
// player id under them.
const CustomizeLayout kLandscapeCustomize{
    {660, 496}, 62, 20, 20, 16, 16, 16,
    {{"tiles_style", true, -126, 92, 122, 4, {96, 118}, {70, 70}},
     {"backgrounds", false, 196, 92, 122, 3, {80, 118}, {64, 64}}},
    {196, -400}, 230,
    {520, 360}, {-155, 80}, {100, 64}, {280, 34}, 20, 30, {100, 22}, {280, 46}, {0, -112}, {280, 64}, 22, 20};

const Anchor kTopCentre{{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}};

void BuildSection(UiKit& kit, GameObject* card, const CustomizeLayout& l, const Section& sec, StyleShop& shop,
                  const CustomizeHandlers& h, const EnglishTexts& english, CustomizePanel& p) {
  const float lineH = l.headingFont * 1.45f;
  p.texts[sec.key] = kit.Label(sec.key, card, english(sec.key), {sec.x, -sec.headingY - lineH / 2}, {sec.columns * sec.cell.x, lineH},
            {l.headingFont, palette::kInk, FontStyle::Bold}, kTopCentre);
  int count = 0;
  for (auto& item : kCatalogue) count += item.tile == sec.tiles;
  const float priceH = l.priceFont * 1.45f, nameH = l.nameFont * 1.45f;
  int i = 0;
  for (auto& item : kCatalogue) {
    if (item.tile != sec.tiles) continue;
    const int col = i % sec.columns, row = i / sec.columns;
    const int inRow = std::min(sec.columns, count - row * sec.columns);  // the last row is centred too
    const float x = sec.x + (col - (inRow - 1) / 2.0f) * sec.cell.x;
    const float top = -sec.gridY - row * sec.cell.y;
    std::string preview = sec.tiles ? std::string("preview_") + item.id : std::string("bg_") + item.id;
    std::string id = item.id;
    Button* b = kit.Btn(item.button, card, {x, top - sec.preview.y / 2}, sec.preview, preview, Color::White(),
                        [select = h.select, id] { select(id); }, kTopCentre);
    GameObject* o = b->gameObject();
    // The button's first text is its price, its second picture the marker (lock, or check when
    // owned), inside the preview's top-right corner.
    const float below = -sec.preview.y / 2;
    Text* price = kit.Label("price", o, CoinAmountText(item.price), {0, below - priceH / 2}, {sec.cell.x - 4, priceH},
                            {l.priceFont, palette::kInk, FontStyle::Bold});
    price->wrap = false;
    if (item.price == 0) price->gameObject()->SetActive(false);
    const float mark = std::round(sec.preview.x * 0.38f);
    Image* marker = kit.Box("marker", o, {sec.preview.x / 2 - mark / 2 - 1, sec.preview.y / 2 - mark / 2 - 1},
                            {mark, mark}, Color::White(), item.price == 0 ? "check" : "lock");
    if (item.price == 0) marker->sprite = shop.check;
    Text* name = kit.Label("name", o, english(id), {0, below - priceH - nameH / 2}, {sec.cell.x - 4, nameH},
                           {l.nameFont, palette::kInk});
    name->wrap = false;
    p.texts[id] = name;
    shop.buttons[id] = o;
    ++i;
  }
}

}  // namespace

CustomizePanel BuildCustomizePanel(PanelKit& panels, GameObject* canvas, StyleShop& shop, const CustomizeHandlers& h,
                                   float balanceBar, const EnglishTexts& english) {
  UiKit& kit = panels.ui();
  const CustomizeLayout& l = panels.portrait() ? kPortraitCustomize : kLandscapeCustomize;
  CustomizePanel p;
  Card customize = panels.DimCard(canvas, "CustomizeContainer", l.card, {0, -500});
  p.container = customize.layer;
  GameObject* card = customize.card;
  panels.CloseButton(card, "HideCustomize", h.close);
  p.texts["customize"] = panels.Title(card, "customize", english("customize"));

  // The balance under the title. Its controller gives the text's box the text's width and puts it at
  // x = -(bar - width) / 2; hung by its right end from the bar's right end, the text stays centred
  // whatever its width. Five spaces after the amount leave room for the coin at the box's end.
  const float barH = l.balanceFont * 1.5f;
  GameObject* bar = kit.Node("balanceBar", card, {0, -l.balanceY - barH / 2}, {balanceBar, barH}, kTopCentre);
  p.balance = kit.Label("balance", bar, "0     ", {0, -barH / 2}, {120, barH},
                        {l.balanceFont, palette::kInk, FontStyle::Bold, TextAnchor::MiddleLeft},
                        {{1, 1}, {1, 1}, {1, 0.5f}});
  p.balance->wrap = false;
  const float coin = l.balanceFont * 1.1f;
  kit.Box("balanceCoin", p.balance->gameObject(), {-coin / 2, 0}, {coin, coin}, palette::kGold, "coin",
          {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}});

  shop.check = kit.Sprite("check");
  for (const Section& sec : l.sections) BuildSection(kit, card, l, sec, shop, h, english, p);
  p.userid = kit.Label("userid", card, "", l.userid, {l.useridWidth, l.idFont * 1.45f}, {l.idFont, palette::kInk},
                       kTopCentre);
  p.userid->wrap = false;
  p.userid->gameObject()->SetActive(false);

  // The buy-with-coins popup: the item on the left, the balance on the right, the confirm button
  // or the too-low message under them.
  Card purchase = panels.DimCard(canvas, "PurchaseContainer", l.popup, {0, -500});
  p.purchase = purchase.layer;
  GameObject* pc = purchase.card;
  shop.PurchaseContainer = p.purchase;
  shop.new_item_parent = kit.Node("newItemSlot", pc, l.itemSlot, {0, 0});
  panels.CloseButton(pc, "CloseBuyMenu", [closeBuy = h.closeBuy] { closeBuy(true); });
  p.texts["buy_item"] = panels.Title(pc, "buy_item", english("buy_item"));
  p.texts["your_current_balance"] = kit.Label("your_current_balance", pc, english("your_current_balance"), l.balanceText, l.balanceTextSize,
            {l.balanceTextFont, palette::kInk});
  shop.coin_count_buy_menu = kit.Label("coin_count_buy_menu", pc, "0", l.count, l.countSize,
                                       {l.countFont, palette::kInk, FontStyle::Bold});
  shop.coin_count_buy_menu->wrap = false;
  const float tooLowH = l.tooLowFont * 1.45f, playMoreH = l.playMoreFont * 1.45f;
  shop.no_purchase = kit.Node("no_purchase", pc, l.buy, {l.popup.x - 2 * kCardInset, tooLowH + playMoreH});
  p.texts["balance_too_low"] = kit.Label("balance_too_low", shop.no_purchase, english("balance_too_low"), {0, playMoreH / 2},
            {l.popup.x - 2 * kCardInset, tooLowH}, {l.tooLowFont, palette::kRed, FontStyle::Bold});
  p.texts["play_more_or"] = kit.Label("play_more_or", shop.no_purchase, english("play_more_or"), {0, -tooLowH / 2},
            {l.popup.x - 2 * kCardInset, playMoreH}, {l.playMoreFont, palette::kInk});
  shop.no_purchase->SetActive(false);
  shop.purchaseBtn = panels.TextButton(pc, "purchaseBtn", english("buy_upgrade"), l.buy, l.buySize, nullptr, palette::kJade);
  p.texts["buy_upgrade"] = PanelKit::LabelOf(shop.purchaseBtn);
  return p;
}

}  // namespace scenes
