#include "server/password_prompt.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>

namespace server {

namespace {

// One line of standard input without its line break; nullopt at the end of input.
std::optional<std::string> ReadLine() {
  std::string line;
  if (!std::getline(std::cin, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// One line typed at the terminal with echo off; echo comes back even when reading fails.
std::optional<std::string> ReadHidden(const std::string& prompt, std::ostream& err) {
  err << prompt << std::flush;
  termios before{};
  bool hidden = tcgetattr(STDIN_FILENO, &before) == 0;
  if (hidden) {
    termios quiet = before;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    quiet.c_lflag |= ECHONL;
    hidden = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
  }
  auto line = ReadLine();
  if (hidden) tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);
  return line;
}

}  // namespace

std::optional<std::string> ReadNewPassword(const std::string& account, std::ostream& err) {
  if (!isatty(STDIN_FILENO)) {
    auto line = ReadLine();
    if (!line) err << "no password on standard input\n";
    return line;
  }
  auto first = ReadHidden("New password for " + account + ": ", err);
  if (!first) return std::nullopt;
  auto second = ReadHidden("The same password again: ", err);
  if (!second) return std::nullopt;
  if (*first != *second) {
    err << "the two passwords differ; nothing was changed\n";
    return std::nullopt;
  }
  return first;
}

}  // namespace server
