#pragma once
// Commands that keep the staff console's accounts: there is no account until an operator makes one.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "server/storage.h"

namespace server {

// Empty when the name can be a staff account's, else why not: 1 to 32 characters from a-z, 0-9, ".", "_" and
// "-", starting with a letter or a digit.
std::string CheckStaffName(std::string_view name);

// Makes the account NAME with the password (read by the caller from the terminal or standard input), or with
// `reset` gives the existing account a new password and ends its sessions. Exit status: 0 done, 2 refused.
int AddStaffCommand(Storage& storage, const std::string& name, bool reset, const std::optional<std::string>& password,
                    std::ostream& out, std::ostream& err);
// Removes the account and ends its sessions; the answers it wrote keep its name.
int RemoveStaffCommand(Storage& storage, const std::string& name, std::ostream& out, std::ostream& err);
// One line per account: its name and when it was made.
int ListStaffCommand(Storage& storage, std::ostream& out);

}  // namespace server
