#pragma once
// A device's thread as people read it: the player's messages and the staff's answers in the order they were
// written, each answer after the last message it replies to.
#include <variant>
#include <vector>

#include "server/storage.h"

namespace server {

using ThreadEntry = std::variant<SupportMessage, SupportAnswer>;

// Messages and answers as the storage gives them (each oldest first), merged oldest first.
std::vector<ThreadEntry> MergeThread(std::vector<SupportMessage> messages, std::vector<SupportAnswer> answers);

}  // namespace server
