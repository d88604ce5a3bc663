/*
 * Keeps the live balance, the settings store and the player document in step. Grant and SpendOn
 * change the live coins first, WriteBoth copies that number into the store and the document, and
 * Save then writes the document.
 */
#include "game/Wallet.h"

#include <climits>

#include "game/GameServices.h"
#include "game/PlayerData.h"
#include "game/SettingsKeys.h"
#include "platform/doc/lenient.h"

int Wallet::Reconcile(int fileCoins, const store::SettingsStore& prefs) {
  if (!setting::Has(prefs, setting::coins)) return fileCoins;
  return std::max(fileCoins, setting::Get(prefs, setting::coins));
}

void Wallet::WriteBoth(store::SettingsStore& prefs, nlohmann::ordered_json& doc, int balance) {
  setting::Set(prefs, setting::coins, balance);
  // The document holds the balance as text, the store as a number.
  doc["coins"] = std::to_string(balance);
}

void Wallet::Grant(eng::Engine& e, int amount) {
  player_data::Ensure(e);
  auto doc = player_data::Load(e).value_or(player_data::DefaultDocument());
  // A balance at the top of its range stays there: no grant wraps it around.
  coins = amount > 0 && coins > INT_MAX - amount ? INT_MAX : coins + amount;
  WriteBoth(Prefs(e), doc, coins);
  player_data::Save(e, doc);
}

bool Wallet::SpendOn(eng::Engine& e, const std::string& id, bool tileStyle, int price) {
  // A negative price is refused because subtracting it would add coins.
  if (price < 0 || coins < price) return false;
  if (!player_data::Exists(e)) {
    coins -= price;
    return true;
  }
  auto doc = player_data::Load(e).value_or(player_data::DefaultDocument());
  const char* key = tileStyle ? "tilestyles" : "bgstyles";
  if (doc::Has(doc::At(doc, key), id)) return false;  // bought before: never paid twice
  coins -= price;
  // Indexing a JSON string or number by key throws, so anything but an object is replaced before
  // the item is recorded.
  if (!doc[key].is_object()) doc[key] = nlohmann::ordered_json::object();
  doc[key][id] = "ok";
  WriteBoth(Prefs(e), doc, coins);
  player_data::Save(e, doc);
  return true;
}
