/*
 * Carries out the staff account commands: checks the input, brings the schema up to date, changes
 * or reads the accounts and reports in text. The result is an exit status, 0 when done and 2 when
 * refused. A StorageError is not caught here and goes on to the caller.
 */
#include "server/staff_commands.h"

#include <ctime>
#include <ostream>

#include "server/staff_secrets.h"
#include "server/time_text.h"

namespace server {

namespace {

bool NameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-'; }

}  // namespace

// Returns an empty string for a good name, otherwise the rule to show.
std::string CheckStaffName(std::string_view name) {
  static const std::string rule =
      "A staff name has 1 to 32 characters from a-z, 0-9, '.', '_' and '-', and starts with a letter or a digit.";
  if (name.empty() || name.size() > 32) return rule;
  for (char c : name)
    if (!NameChar(c)) return rule;
  // Reading name[0] relies on the check for an empty name above.
  if (name[0] == '.' || name[0] == '_' || name[0] == '-') return rule;
  return {};
}

int AddStaffCommand(Storage& storage, const std::string& name, bool reset, const std::optional<std::string>& password,
                    std::ostream& out, std::ostream& err) {
  const char* command = "tesselane-server add-staff: ";
  if (std::string why = CheckStaffName(name); !why.empty()) {
    err << command << why << "\n";
    return 2;
  }
  if (!password) return 2;  // the reader said why
  if (std::string why = CheckNewPassword(*password); !why.empty()) {
    err << command << why << "\n";
    return 2;
  }
  // Comes after the input checks, so refused input leaves the database untouched.
  storage.Migrate();
  const std::string hash = HashPassword(*password);
  // A reset never creates an account, and adding never replaces a password.
  if (reset) {
    if (!storage.SetStaffPassword(name, hash)) {
      err << command << "there is no staff account " << name << "\n";
      return 2;
    }
    out << "new password for " << name << "; its sessions have ended\n";
    return 0;
  }
  if (!storage.AddStaff(name, hash, static_cast<std::int64_t>(std::time(nullptr)))) {
    err << command << "the staff account " << name << " exists already (--reset gives it a new password)\n";
    return 2;
  }
  out << "staff account " << name << " made; it signs in at /staff\n";
  return 0;
}

int RemoveStaffCommand(Storage& storage, const std::string& name, std::ostream& out, std::ostream& err) {
  storage.Migrate();
  if (!storage.RemoveStaff(name)) {
    err << "tesselane-server remove-staff: there is no staff account " << name << "\n";
    return 2;
  }
  out << "staff account " << name << " removed\n";
  return 0;
}

// Without accounts it prints nothing and still returns 0.
int ListStaffCommand(Storage& storage, std::ostream& out) {
  storage.Migrate();
  for (const StaffAccount& a : storage.ListStaff()) out << a.name << "\tmade " << UtcTimeText(a.createdAt) << "\n";
  return 0;
}

}  // namespace server
