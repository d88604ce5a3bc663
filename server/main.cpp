// tesselane-server: the game's web service (community boards, support messages, the privacy and terms pages).
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/res/resources.h"
#include "platform/store/data_folder.h"
#include "server/admin_commands.h"
#include "server/password_prompt.h"
#include "server/serve.h"
#include "server/staff_commands.h"

namespace {

// A folder relative to the current directory takes over when DefaultDataRoot yields nothing.
std::string DefaultDataDir() {
  auto root = store::DefaultDataRoot("tesselane-server");
  return root ? root->string() : std::string("tesselane-server-data");
}

// The public address must be one a player's game can request pictures from: http or https, a host,
// and nothing that would need escaping inside an address.
std::string CheckPublicUrl(const std::string& url) {
  std::string rest;
  for (const char* scheme : {"http://", "https://"})
    if (url.rfind(scheme, 0) == 0) rest = url.substr(std::string(scheme).size());
  if (rest.empty() || rest[0] == '/') return "an address such as https://boards.example.org is needed";
  // The whole address is checked, not just the host. Control characters, the space and every byte
  // from 127 up are refused, so an international host name has to be given in its ASCII form; '?'
  // and '#' would begin a query or fragment ahead of any path appended later.
  for (unsigned char c : url)
    if (c <= 32 || c >= 127 || c == '"' || c == '<' || c == '>' || c == '\\' || c == '?' || c == '#')
      return "the address holds a character that would need escaping";
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{
      "tesselane-server: the web service of Tesselane and Dunmere. Without a command it serves the game's requests\n"
      "(community boards, support messages, /privacy.php, /eula.php, /health) until SIGTERM."};
  // Lets the service options follow the command, as in "migrate --db sqlite:boards.db".
  // Subcommands copy this setting when they are added, so it has to come before them.
  cli.fallthrough();
  server::ServeOptions serve;
  // Both folders are filled in before their options are declared, because capture_default_str
  // takes the value of that moment for the help text.
  serve.dataDir = DefaultDataDir();
  serve.assetDir = eng::Resources::DefaultAssetDir();
  cli.add_option("--data-dir", serve.dataDir, "Folder of the SQLite database and anything else kept on this machine")
      ->capture_default_str();
  cli.add_option("--db", serve.db,
                 "Storage: sqlite:PATH, or postgresql://USER@HOST:PORT/DB for several processes sharing one database "
                 "(default: the SQLite file in --data-dir)");
  cli.add_option("--db-connections", serve.dbConnections,
                 "Database connections this process keeps at most (0: 32 for SQLite, 16 for PostgreSQL)")
      ->check(CLI::Range(0, 1000))
      ->capture_default_str();
  cli.add_option("--listen", serve.listen, "Address and port to listen on (HOST:PORT, [IPv6]:PORT; port 0: any free one)")
      ->capture_default_str();
  cli.add_option("--public-url", serve.publicUrl,
                 "Address players reach the service at, written into picture addresses (default: the one listened on)")
      ->check(CheckPublicUrl);
  cli.add_option("--cert", serve.certFile, "TLS certificate chain (PEM); with --key, the service speaks HTTPS")
      ->check(CLI::ExistingFile);
  cli.add_option("--key", serve.keyFile, "TLS private key (PEM)")->check(CLI::ExistingFile);
  cli.add_option("--threads", serve.threads, "Request threads (each open connection holds one while it lasts)")
      ->check(CLI::Range(1, 4096))
      ->capture_default_str();
  cli.add_option("--timeout", serve.timeoutSeconds, "Seconds allowed to read a request or write an answer")
      ->check(CLI::Range(1, 600))
      ->capture_default_str();
  cli.add_option("--keep-alive", serve.keepAliveSeconds,
                 "Seconds an idle connection is kept open (a stop waits at most this long for idle clients)")
      ->check(CLI::Range(1, 600))
      ->capture_default_str();
  cli.add_option("--assets", serve.assetDir, "Folder of the game's shipped data (tile pictures, seed boards)")
      ->capture_default_str();
  cli.add_option("--seed", serve.seedFile,
                 "Boards stored on the first start with an empty database (default: community_seed.json in --assets; "
                 "none: no seeding)");
  cli.add_option("--saves-per-hour", serve.savesPerHour, "Board saves allowed per client address and hour (0: no limit)")
      ->check(CLI::Range(0, 1000000))
      ->capture_default_str();
  cli.add_option("--messages-per-hour", serve.messagesPerHour,
                 "Support messages allowed per client address and hour (0: no limit)")
      ->check(CLI::Range(0, 1000000))
      ->capture_default_str();
  // The target is a vector, so each further --trusted-proxy adds an address.
  cli.add_option("--trusted-proxy", serve.trustedProxies,
                 "Address of a load balancer whose X-Forwarded-For header names the client (repeatable)");
  cli.add_option("--access-log", serve.accessLog, "Where the one-line-per-request log goes: -, off or a file")
      ->capture_default_str();
  cli.add_option("--sign-in-delay", serve.signInDelay,
                 "Staff console: seconds sign-in pauses after five wrong passwords in a row (doubled with each "
                 "further one, up to 15 minutes)")
      ->check(CLI::Range(0.0, 900.0))
      ->capture_default_str();
  cli.add_option("--session-hours", serve.sessionHours, "Staff console: hours a sign-in lasts")
      ->check(CLI::Range(1, 168))
      ->capture_default_str();

  cli.add_flag("--stop-with-parent", serve.stopWithParent,
               "Stop when the program that started this one ends (the game's local service, tests)");

  auto* migrate = cli.add_subcommand("migrate", "Apply the schema migrations the database lacks, then exit");
  server::SupportAnswer answer;
  // Set before --sender is declared, so that its help shows "staff" as the default.
  answer.sender = "staff";
  auto* answerCmd = cli.add_subcommand("answer", "Queue an answer for a device; the game fetches it at its next start");
  answerCmd->add_option("--device", answer.deviceId, "The device identifier the player's messages carry")->required();
  answerCmd->add_option("--msg", answer.text, "The answer's text");
  // The lower bound agrees with the coins >= 0 check of support_answers, and the upper one fits
  // PostgreSQL's 32-bit INTEGER column.
  answerCmd->add_option("--coins", answer.coins, "Coins granted")->check(CLI::Range(0, 1000000000));
  answerCmd->add_option("--level", answer.level, "Highest level unlocked (0: none)")->check(CLI::Range(0, 1000000000));
  answerCmd->add_flag("--no-ads", answer.noAds, "Turn ads off for good");
  answerCmd->add_flag("--rate", answer.rate, "Add the rate button to the thread");
  answerCmd->add_option("--sender", answer.sender, "Who answers")->capture_default_str();
  std::string threadDevice;
  auto* threadCmd = cli.add_subcommand("thread", "Print a device's messages and answers, one JSON object a line");
  threadCmd->add_option("--device", threadDevice, "The device identifier")->required();
  // add-staff and remove-staff both write this one; they cannot clash because at most one command
  // is accepted per run.
  std::string staffName;
  bool resetPassword = false;
  auto* addStaff = cli.add_subcommand(
      "add-staff", "Make a staff account for the console at /staff; the password is asked at the terminal (twice, "
                   "not shown) or read as one line of standard input");
  addStaff->add_option("NAME", staffName, "The account's name: a-z, 0-9, '.', '_', '-'")->required();
  addStaff->add_flag("--reset", resetPassword, "Give an existing account a new password and end its sessions");
  auto* removeStaff = cli.add_subcommand("remove-staff", "Remove a staff account and end its sessions");
  removeStaff->add_option("NAME", staffName, "The account's name")->required();
  auto* listStaff = cli.add_subcommand("list-staff", "List the staff accounts");
  // No command at all is allowed and means serving; two at once are a usage error.
  cli.require_subcommand(0, 1);
  // On --help or a parse error this macro prints and returns from main, so nothing below runs on
  // half-read options.
  CLI11_PARSE(cli, argc, argv);

  // Serving ends here, with Serve's result as the exit code; the rest of main is for the one-shot
  // commands.
  if (cli.get_subcommands().empty()) return server::Serve(serve);
  try {
    // Before the storage opens, so that a wrong database address does not cost the typing.
    std::optional<std::string> password;
    // A subcommand converts to true when it was given on the command line.
    if (*addStaff) {
      if (std::string why = server::CheckStaffName(staffName); !why.empty()) {
        std::cerr << "tesselane-server add-staff: " << why << "\n";
        // 2 marks a refused name, 1 (below) an exception; the check comes before the prompt so
        // that a bad name costs no typing.
        return 2;
      }
      password = server::ReadNewPassword(staffName, std::cerr);
    }
    // An exception from here or from one of the commands ends in the catch below with exit code 1.
    auto storage = server::OpenStorage(serve.db, serve.dataDir);
    if (*addStaff) return server::AddStaffCommand(*storage, staffName, resetPassword, password, std::cout, std::cerr);
    if (*removeStaff) return server::RemoveStaffCommand(*storage, staffName, std::cout, std::cerr);
    if (*listStaff) return server::ListStaffCommand(*storage, std::cout);
    if (*migrate) return server::MigrateCommand(*storage, std::cout, std::cerr);
    if (*answerCmd) return server::AnswerCommand(*storage, answer, std::cout, std::cerr);
    // Only thread is left at this point. A new command needs its own test above, or it would run
    // as thread with an empty device.
    return server::ThreadCommand(*storage, threadDevice, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "tesselane-server: " << e.what() << "\n";
    return 1;
  }
}
