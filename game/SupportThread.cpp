#include "game/SupportThread.h"

#include "game/GameServices.h"
#include "platform/doc/stored_document.h"

namespace support_thread {

bool Exists(eng::Engine& e) { return DataDir(e).Exists(kFile); }

namespace {
bool Readable(const std::optional<doc::DecodeResult>& decoded) {
  return decoded && decoded->ok() && decoded->value.is_object();
}
}  // namespace

std::optional<nlohmann::ordered_json> Load(eng::Engine& e) {
  auto decoded = DataDir(e).ReadStored(kFile);
  if (!Readable(decoded)) return std::nullopt;
  return std::move(decoded->value);
}

bool Save(eng::Engine& e, const nlohmann::ordered_json& thread) {
  auto enc = doc::EncodeStored(thread);
  return enc.ok() && DataDir(e).WriteAll(kFile, enc.bytes);
}

bool SetAsideIfDamaged(eng::Engine& e) {
  if (!Exists(e) || Readable(DataDir(e).ReadStored(kFile))) return false;
  // Not read: kept aside as it is. Only when it could be moved is the new thread written over it.
  if (!DataDir(e).MoveAside(kFile)) return false;
  Save(e, {{"data", nlohmann::ordered_json::array()}});
  return true;
}

nlohmann::ordered_json& Messages(nlohmann::ordered_json& thread) {
  nlohmann::ordered_json& data = thread["data"];
  if (!data.is_array()) data = nlohmann::ordered_json::array();
  return data;
}

}  // namespace support_thread
