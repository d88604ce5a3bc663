#pragma once
// Reading a new password for a command: typed twice at the terminal without echo, or one line of standard input
// when it is not a terminal (for scripts: `printf '%s\n' "$PW" | tesselane-server add-staff ana`). Never from
// the command line, where other users of the machine and the shell's history would see it.
#include <iosfwd>
#include <optional>
#include <string>

namespace server {

// The password, or nullopt (and why on `err`) when none came or the two typings differ.
std::optional<std::string> ReadNewPassword(const std::string& account, std::ostream& err);

}  // namespace server
