/*
 * Runs a throwaway PostgreSQL server for the tests. Start finds the programs, creates a data
 * folder inside a temporary one, launches postgres on a free local port and returns only when a
 * connection succeeds. After that CreateDatabase gives each caller an empty database of its own on
 * the shared server, and the destructor stops it. On failure Start returns null with the reason in
 * `why`, and `absent` tells a missing installation from one that does not work.
 */
#include "postgres_instance.h"

#include "server_under_test.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <pqxx/pqxx>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The same id is written out in the setpriv arguments below. The two must stay equal, or the
// server can't write to the folder handed to it.
constexpr uid_t kNobody = 65534;

// The folder of initdb and postgres: on PATH, or Debian's /usr/lib/postgresql/<version>/bin (newest first).
std::string BinDir() {
  if (const char* path = std::getenv("PATH")) {
    std::string p = path;
    // Empty entries, as in "/a::/b", are skipped, and the last entry has no colon after it, which
    // ends the loop.
    for (size_t start = 0; start <= p.size();) {
      size_t colon = p.find(':', start);
      std::string dir = p.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
      if (!dir.empty() && fs::exists(fs::path(dir) / "initdb") && fs::exists(fs::path(dir) / "postgres")) return dir;
      if (colon == std::string::npos) break;
      start = colon + 1;
    }
  }
  std::string best;
  // With an error code a missing folder gives an empty loop instead of an exception, and the
  // result stays empty, which Start reads as not installed.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator("/usr/lib/postgresql", ec)) {
    auto bin = e.path() / "bin";
    if (fs::exists(bin / "initdb") && fs::exists(bin / "postgres") && bin.string() > best) best = bin.string();
  }
  return best;
}

// The command, run as "nobody" when this process is root.
std::vector<std::string> AsPostgresUser(std::vector<std::string> argv) {
  // PostgreSQL refuses to run as root, which is what tests in a container often are.
  if (geteuid() != 0) return argv;
  std::vector<std::string> wrapped = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
  wrapped.insert(wrapped.end(), argv.begin(), argv.end());
  return wrapped;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::unique_ptr<PostgresInstance> PostgresInstance::Start(std::string* why, bool* absent) {
  *absent = false;
  std::string bin = BinDir();
  if (bin.empty()) {
    *absent = true;
    *why = "PostgreSQL is not installed (no initdb and postgres on PATH or in /usr/lib/postgresql/*/bin); "
           "tools/install-deps installs it";
    return nullptr;
  }
  auto pg = std::unique_ptr<PostgresInstance>(new PostgresInstance);
  const fs::path root = pg->dir_.path(), data = root / "data", log = root / "postgres.log";
  // The folder must change hands before initdb runs, because data, socket and log folder are used
  // by the other user from then on.
  if (geteuid() == 0 && chown(root.c_str(), kNobody, kNobody) != 0) {
    *why = "cannot hand " + root.string() + " to nobody";
    return nullptr;
  }
  eng::ChildOptions quiet{false, log.string(), root.string()};
  std::string error;
  // The trust method asks for no password, which is why Url has none. Skipping the sync saves time
  // on data that is thrown away.
  auto initdb = eng::ChildProcess::Start(AsPostgresUser({bin + "/initdb", "-D", data.string(), "-U", "tesselane",
                                                         "-A", "trust", "-E", "UTF8", "--no-locale", "--no-sync"}),
                                         quiet, &error);
  if (!initdb || initdb->WaitFor(120s) != 0) {
    *why = "initdb failed: " + error + ReadAll(log);
    return nullptr;
  }
  // Another process can take the port between FreePort and the moment postgres binds it, so each
  // attempt picks a new one.
  for (int attempt = 0; attempt < 3 && !pg->postgres_; ++attempt) {
    pg->port_ = FreePort();
    auto postgres = eng::ChildProcess::Start(
        AsPostgresUser({bin + "/postgres", "-D", data.string(), "-p", std::to_string(pg->port_), "-k", root.string(),
                        "-c", "listen_addresses=127.0.0.1", "-c", "fsync=off", "-c", "synchronous_commit=off",
                        "-c", "full_page_writes=off", "-c", "max_connections=200"}),
        quiet, &error);
    if (!postgres) break;
    // Waits up to about 20 seconds for a connection to succeed, but gives up at once when the
    // process has ended, for example because its port was taken.
    for (int i = 0; i < 200 && postgres->Running(); ++i) {
      try {
        pqxx::connection c(pg->Url("postgres"));
        // Handing over the process marks success: it ends the outer loop as well, whose condition
        // looks at postgres_.
        pg->postgres_ = std::move(postgres);
        break;
      } catch (const std::exception&) {
        std::this_thread::sleep_for(100ms);
      }
    }
  }
  if (!pg->postgres_) {
    *why = "postgres did not start: " + error + ReadAll(log);
    return nullptr;
  }
  return pg;
}

PostgresInstance::~PostgresInstance() {
  // This body runs before the members are destroyed, so the server is down before its temporary
  // folder goes. postgres_ is null when Start gave up early.
  if (postgres_) postgres_->Stop(10s);
}

std::string PostgresInstance::Url(const std::string& db) const {
  return "postgresql://tesselane@127.0.0.1:" + std::to_string(port_) + "/" + db;
}

std::string PostgresInstance::CreateDatabase() {
  std::string name = "test_" + std::to_string(++created_);
  pqxx::connection c(Url("postgres"));
  // CREATE DATABASE is not allowed inside a transaction block, so an ordinary pqxx::work would
  // fail here.
  pqxx::nontransaction w(c);
  w.exec("CREATE DATABASE " + w.quote_name(name));
  return Url(name);
}
