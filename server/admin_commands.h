#pragma once
// Commands for operators and scripts, on the same storage the service uses.
#include <iosfwd>
#include <string>

#include "server/storage.h"

namespace server {

// Applies the migrations and prints the schema version.
int MigrateCommand(Storage& storage, std::ostream& out, std::ostream& err);

// Queues an answer for a device (checked as the staff's answers are); prints its number.
int AnswerCommand(Storage& storage, SupportAnswer answer, std::ostream& out, std::ostream& err);

// Prints a device's thread, oldest first, one JSON object a line: {"from":"player"|"staff", ...}.
int ThreadCommand(Storage& storage, const std::string& deviceId, std::ostream& out, std::ostream& err);

}  // namespace server
