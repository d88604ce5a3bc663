#pragma once
// Times for people, in universal time: "2026-11-01 14:03 UTC".
#include <cstdint>
#include <string>

namespace server {

std::string UtcTimeText(std::int64_t secondsSince1970);

}  // namespace server
