#include "game/SupportThread.h"

#include "game/GameServices.h"
#include "platform/doc/stored_document.h"

namespace support_thread {

bool Exists(eng::Engine& e) { return DataDir(e).Exists(kFile); }

std::optional<nlohmann::ordered_json> Load(eng::Engine& e) {
  auto decoded = DataDir(e).ReadStored(kFile);
  if (!decoded) return std::nullopt;
  if (decoded->ok() && decoded->value.is_object()) return std::move(decoded->value);
  DataDir(e).MoveAside(kFile);
  nlohmann::ordered_json empty = {{"data", nlohmann::ordered_json::array()}};
  Save(e, empty);
  return empty;
}

bool Save(eng::Engine& e, const nlohmann::ordered_json& thread) {
  auto enc = doc::EncodeStored(thread);
  return enc.ok() && DataDir(e).WriteAll(kFile, enc.bytes);
}

}  // namespace support_thread
