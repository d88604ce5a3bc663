#include "game/PlayerData.h"

#include "game/GameServices.h"
#include "game/LevelSelection.h"
#include "game/SettingsKeys.h"
#include "platform/doc/lenient.h"
#include "platform/doc/stored_document.h"

namespace player_data {

ordered_json DefaultDocument() { return ordered_json::parse(R"({"level":"1","coins":"2000","data":[]})"); }

bool Exists(eng::Engine& e) { return DataDir(e).Exists(kFile); }

bool Save(eng::Engine& e, const ordered_json& doc) {
  auto enc = doc::EncodeStored(doc);
  return enc.ok() && DataDir(e).WriteAll(kFile, enc.bytes);
}

void Ensure(eng::Engine& e) {
  if (!Exists(e)) Save(e, DefaultDocument());
}

std::optional<ordered_json> Load(eng::Engine& e) {
  // Only the root is read: a file written over a longer one may carry any tail after it.
  auto decoded = DataDir(e).ReadStored(kFile);
  if (!decoded) return std::nullopt;
  if (decoded->ok() && decoded->value.is_object()) return std::move(decoded->value);

  // Unreadable: keep it aside and go on with what is still known. The settings store holds the
  // second copy of the balance; progress cannot be recovered from a broken file.
  DataDir(e).MoveAside(kFile);
  ordered_json fresh = DefaultDocument();
  auto& prefs = Prefs(e);
  if (setting::Has(prefs, setting::coins)) fresh["coins"] = std::to_string(setting::Get(prefs, setting::coins));
  Save(e, fresh);
  LevelSelection::AddMenuMessage("Your saved game could not be read; it was set aside and a new one started.");
  return fresh;
}

void RaiseTo(ordered_json& obj, const std::string& key, int value) {
  if (!doc::Has(obj, key) || doc::Int(obj, key) < value) obj[key] = std::to_string(value);
}

}  // namespace player_data
