#include "server/serve.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "server/community_seed.h"
#include "server/listen_address.h"
#include "server/periodic_task.h"
#include "server/staff_console.h"
#include "server/stop_signal.h"
#include "server/thumbnail.h"

namespace server {

namespace {

// Loads the shipped boards into a database that never had any.
void SeedIfNew(Storage& storage, const ServeOptions& options, const ThumbnailPainter& painter) {
  if (options.seedFile == "none" || storage.WasSeeded()) return;
  std::string path = options.seedFile.empty()
                         ? (std::filesystem::path(options.assetDir) / "community_seed.json").string()
                         : options.seedFile;
  if (options.seedFile.empty() && !std::filesystem::exists(path)) {
    std::cerr << "tesselane-server: no seed boards at " << path << "; the community list starts empty\n";
    return;
  }
  auto boards = ReadSeedBoards(path, painter, static_cast<std::int64_t>(std::time(nullptr)));
  int stored = storage.SeedIfEmpty(boards);
  if (stored > 0) std::cerr << "tesselane-server: stored " << stored << " community boards from " << path << "\n";
}

// The service a stop signal must reach. Stopping before the listener runs does nothing in cpp-httplib, so the
// request is kept and repeated until the listener has ended.
class RunningService {
 public:
  void RequestStop() {
    std::unique_lock lock(mutex_);
    requested_ = true;
    while (service_) {
      service_->Stop();
      changed_.wait_for(lock, std::chrono::milliseconds(50));
    }
  }
  // False when a stop was asked for already.
  bool Attach(HttpService* service) {
    std::lock_guard lock(mutex_);
    if (requested_) return false;
    service_ = service;
    return true;
  }
  void Detach() {
    std::lock_guard lock(mutex_);
    service_ = nullptr;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  HttpService* service_ = nullptr;
  bool requested_ = false;
};

}  // namespace

int Serve(const ServeOptions& options) {
  try {
    // Before any thread starts, so that every thread leaves SIGTERM to the waiter. A signal during start-up
    // stops the service as soon as it runs.
    RunningService running;
    StopOnSignal stop([&running] { running.RequestStop(); });
    if (options.stopWithParent) {
      // The parent's end sends SIGTERM, which stops the service cleanly; one that ended already is not waited for.
      const pid_t parent = getppid();
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (getppid() != parent) return 0;
    }

    ListenAddress listen;
    std::string why;
    if (!ParseListenAddress(options.listen, &listen, &why)) throw std::runtime_error(why);

    auto storage = OpenStorage(options.db, options.dataDir, static_cast<size_t>(options.dbConnections));
    int version = storage->Migrate();
    ThumbnailPainter painter(options.assetDir);
    SeedIfNew(*storage, options, painter);

    GameApiConfig config;
    config.saves = {options.savesPerHour, 3600};
    config.messages = {options.messagesPerHour, 3600};
    config.trustedProxies = options.trustedProxies;
    GameApi api(*storage, painter, config);
    AccessLog log(options.accessLog);
    HttpOptions http;
    http.host = listen.host;
    http.port = listen.port;
    http.certFile = options.certFile;
    http.keyFile = options.keyFile;
    http.threads = options.threads;
    http.timeoutSeconds = options.timeoutSeconds;
    http.keepAliveSeconds = options.keepAliveSeconds;
    HttpService service(http, api, log);
    StaffConsoleConfig staff;
    staff.signIn.firstDelay = options.signInDelay;
    staff.sessionSeconds = std::int64_t{options.sessionHours} * 3600;
    staff.trustedProxies = options.trustedProxies;
    staff.tls = service.tls();
    StaffConsole console(*storage, staff);
    console.Register(service.http());
    service.Bind();
    api.setPublicUrl(options.publicUrl.empty() ? service.BoundUrl() : options.publicUrl);
    if (options.publicUrl.empty() && (listen.host == "0.0.0.0" || listen.host == "::"))
      std::cerr << "tesselane-server: listening on every address; give --public-url so that picture addresses "
                   "reach players\n";

    // Buckets that have run full again are forgotten, so no address is kept longer than its limit needs.
    const double window = std::max(config.saves.windowSeconds, config.messages.windowSeconds);
    // So are ended sessions and old runs of wrong passwords.
    PeriodicTask sweep(std::chrono::minutes(5), [&storage, window, forget = staff.signIn.forgetAfter] {
      try {
        using namespace std::chrono;
        const double now = duration<double>(system_clock::now().time_since_epoch()).count();
        storage->ForgetIdleBuckets(now - window);
        storage->ForgetExpiredSessions(static_cast<std::int64_t>(now));
        storage->ForgetSignInFailures(now - forget);
      } catch (const StorageError& e) {
        std::cerr << "tesselane-server: storage: " << e.what() << "\n";
      }
    });

    if (!running.Attach(&service)) return 0;
    std::cout << "tesselane-server: listening on " << service.BoundUrl() << " (" << storage->backend() << " "
              << storage->location() << ", schema " << version << ")" << std::endl;
    bool clean = service.Run();
    running.Detach();
    if (stop.received()) {
      std::cerr << "tesselane-server: stopped\n";
      return 0;
    }
    return clean ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "tesselane-server: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace server
