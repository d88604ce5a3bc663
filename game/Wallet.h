#pragma once
// The player's coin balance on a screen. It is held live (the screen's `current_coins`), written to
// the player data file's "coins" and the settings store's "coins" at every change, and read as the
// larger of the two wherever both are read. The menu, the game screen, the shop and the support
// grants all go through it.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

class Wallet {
 public:
  int coins = 0;  // the live balance

  // The file's balance, raised to the store's copy when that is larger.
  static int Reconcile(int fileCoins, const store::SettingsStore& prefs);
  // Writes a balance as the file's "coins" (into doc; the caller saves it) and as the store's "coins".
  static void WriteBoth(store::SettingsStore& prefs, nlohmann::ordered_json& doc, int balance);

  // The balance a screen opens with: the file's, reconciled with the store. Nothing is written.
  void Open(const store::SettingsStore& prefs, int fileCoins) { coins = Reconcile(fileCoins, prefs); }
  // Coins the next save writes (a victory's credit).
  void Credit(int amount) { coins += amount; }
  // A grant outside the save step: the file is made sure of and loaded, the coins added, both
  // copies written and the file saved. The live balance is written as it is, not reconciled first.
  void Grant(eng::Engine& e, int amount);
  // Buys a catalogue item: takes its price once and records the item in the same save ("tilestyles"
  // or "bgstyles"). Refused, with nothing changed, when the balance is short or the file already
  // holds the item. Without a file only the live balance changes.
  bool SpendOn(eng::Engine& e, const std::string& id, bool tileStyle, int price);
};
