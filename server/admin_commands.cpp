/*
 * Runs operator commands against the storage, printing results to one stream and refusals to the
 * other, with 0 returned when done and 2 when the input is refused. Input is checked before the
 * storage is touched; the answer and thread commands then migrate, so they also work when the
 * schema is behind. Storage exceptions pass through to the caller.
 */
#include "server/admin_commands.h"

#include <ctime>
#include <ostream>

#include <nlohmann/json.hpp>

#include "server/support_rules.h"
#include "server/support_thread.h"

namespace server {

int MigrateCommand(Storage& storage, std::ostream& out, std::ostream&) {
  // Read before migrating so that a change can be shown: going from 2 to 3 prints "schema version
  // 3 (was 2)".
  int before = storage.SchemaVersion();
  int after = storage.Migrate();
  out << "schema version " << after;
  if (after != before) out << " (was " << before << ")";
  out << "\n";
  return 0;
}

int AnswerCommand(Storage& storage, SupportAnswer answer, std::ostream& out, std::ostream& err) {
  // Replaces any time the caller set, and comes before the check so that the answer is checked as
  // it will be queued.
  answer.createdAt = static_cast<std::int64_t>(std::time(nullptr));
  if (std::string why = CheckAnswer(answer); !why.empty()) {
    err << "tesselane-server answer: " << why << "\n";
    return 2;
  }
  storage.Migrate();
  out << "queued answer " << storage.QueueAnswer(answer) << " for " << answer.deviceId << "\n";
  return 0;
}

int ThreadCommand(Storage& storage, const std::string& deviceId, std::ostream& out, std::ostream& err) {
  if (!IsDeviceId(deviceId)) {
    err << "tesselane-server thread: not a device identifier the game makes\n";
    return 2;
  }
  storage.Migrate();
  for (const ThreadEntry& entry : MergeThread(storage.Messages(deviceId), storage.Answers(deviceId))) {
    nlohmann::json j;
    if (const auto* m = std::get_if<SupportMessage>(&entry)) {
      j = {{"from", "player"}, {"at", m->createdAt}, {"msg", m->text}};
    } else {
      const auto& a = std::get<SupportAnswer>(entry);
      j = {{"from", "staff"}, {"at", a.createdAt}, {"sender", a.sender}, {"msg", a.text},
           {"coins", a.coins}, {"level", a.level},   {"no_ads", a.noAds},   {"rate", a.rate}};
      if (!a.staffAccount.empty()) j["staff_account"] = a.staffAccount;
      // Null until delivered, so the key is there in every staff entry, unlike "staff_account".
      j["delivered"] = a.deliveredAt ? nlohmann::json(*a.deliveredAt) : nlohmann::json(nullptr);
    }
    out << j.dump() << "\n";
  }
  return 0;
}

}  // namespace server
