#pragma once
// Everything the service keeps, behind one interface with two backends: SQLite (one file, the default) and
// PostgreSQL (shared by several server processes). A process keeps nothing of its own between requests, so any
// number of them can serve one PostgreSQL database.
//
// Every method is safe to call from many request threads at once. Failures of the database itself (a lost
// connection, a full disk) throw StorageError; the caller answers 503 and nothing half-done is left behind,
// because every change is one transaction.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/sign_in_policy.h"

namespace server {

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class BoardOrder { MostPlayed, Newest };

struct BoardSummary {
  std::int64_t id = 0;
  std::int64_t played = 0;
};

struct NewBoard {
  std::string document;  // the checked layout document, JSON text
  std::string thumbnailPng;
  int tiles = 0;
  std::string origin = "player";  // "player" or "seed"
  std::int64_t createdAt = 0;     // seconds since 1970
};

struct SupportMessage {
  std::int64_t id = 0;
  std::string deviceId;
  std::string text;
  std::int64_t createdAt = 0;
};

// An answer the staff queued for a device. It is handed out once, oldest first, and marked delivered then.
struct SupportAnswer {
  std::int64_t id = 0;
  std::string deviceId;
  std::string sender;  // who answered (a staff account, or "staff" for scripts)
  std::string text;
  int coins = 0;
  int level = 0;
  bool noAds = false;
  bool rate = false;
  std::int64_t createdAt = 0;
  std::optional<std::int64_t> deliveredAt;
  // The staff account that wrote it in the console; empty for answers queued by a command.
  std::string staffAccount;
  // The device's last message this answer replies to: messages after it still wait for an answer. On queueing,
  // 0 means "every message so far"; a larger value is kept only up to the device's last message.
  std::int64_t answersThrough = 0;
};

// A device's thread in the console's lists.
struct ThreadSummary {
  std::string deviceId;
  int unanswered = 0;  // messages after the last answer
  std::int64_t lastMessageId = 0;
  std::int64_t lastMessageAt = 0;
  std::string lastText;
};

enum class ThreadFilter { Waiting, All };

struct StaffAccount {
  std::int64_t id = 0;
  std::string name;
  std::string passwordHash;  // Argon2id, in libsodium's string form
  std::int64_t createdAt = 0;
};

struct StaffSession {
  std::string tokenDigest;  // the cookie's token is never stored, only its digest
  std::int64_t staffId = 0;
  std::string staffName;  // filled in by FindSession
  std::string csrfToken;
  std::int64_t createdAt = 0;
  std::int64_t expiresAt = 0;
};


// A token bucket: `burst` requests at once, refilled at `burst` per `windowSeconds`.
struct RateLimit {
  int burst = 0;  // 0: no limit
  double windowSeconds = 3600;
};

class Storage {
 public:
  virtual ~Storage() = default;

  // "sqlite" or "postgresql".
  virtual std::string backend() const = 0;
  // Where the data lives, for people: a file path or the database address without its password.
  virtual std::string location() const = 0;

  // Applies the numbered migrations the database does not have yet (all in one transaction, one process at a
  // time) and returns the schema version. Throws when the database is newer than this program.
  virtual int Migrate() = 0;
  virtual int SchemaVersion() = 0;
  // A cheap round trip to the database.
  virtual void Ping() = 0;

  // Boards.
  virtual std::int64_t SaveBoard(const NewBoard& board) = 0;
  virtual std::vector<BoardSummary> ListBoards(BoardOrder order, int limit) = 0;
  // The stored document, counting one more play; nullopt for an unknown id.
  virtual std::optional<std::string> PlayBoard(std::int64_t id) = 0;
  virtual std::optional<std::string> Thumbnail(std::int64_t id) = 0;
  virtual std::int64_t CountBoards() = 0;
  // Stores the boards when the database has never held any and was never seeded; the number stored. Safe when
  // several processes start at once: one of them seeds.
  virtual int SeedIfEmpty(const std::vector<NewBoard>& boards) = 0;
  // Whether a seeding has happened (so that the seed boards need not be drawn at every start).
  virtual bool WasSeeded() = 0;

  // Support threads.
  virtual std::int64_t AddMessage(std::string_view deviceId, std::string_view text, std::int64_t at) = 0;
  virtual std::vector<SupportMessage> Messages(std::string_view deviceId) = 0;
  virtual std::int64_t QueueAnswer(const SupportAnswer& answer) = 0;
  // The oldest answer not yet delivered to the device, marked delivered at `at`; nullopt when none waits.
  virtual std::optional<SupportAnswer> DeliverNextAnswer(std::string_view deviceId, std::int64_t at) = 0;
  virtual std::vector<SupportAnswer> Answers(std::string_view deviceId) = 0;
  // Devices with messages, the latest message first, starting below message id `before` (0: from the newest);
  // Waiting: only those with messages after their last answer.
  virtual std::vector<ThreadSummary> Threads(ThreadFilter filter, std::int64_t before, int limit) = 0;
  virtual std::int64_t CountWaitingThreads() = 0;
  // Answers that grant something (coins, a level, no ads, the rate button), newest first, below answer id
  // `before` (0: from the newest).
  virtual std::vector<SupportAnswer> Grants(std::int64_t before, int limit) = 0;

  // Staff accounts. AddStaff is false when the name is taken; SetStaffPassword and RemoveStaff are false when
  // there is no such account, and both end the account's sessions.
  virtual bool AddStaff(std::string_view name, std::string_view passwordHash, std::int64_t at) = 0;
  virtual bool SetStaffPassword(std::string_view name, std::string_view passwordHash) = 0;
  virtual bool RemoveStaff(std::string_view name) = 0;
  virtual std::optional<StaffAccount> FindStaff(std::string_view name) = 0;
  virtual std::vector<StaffAccount> ListStaff() = 0;

  // Console sessions, by the digest of their token.
  virtual void CreateSession(const StaffSession& session) = 0;
  // The session when it exists, has not expired at `now` and its account still exists.
  virtual std::optional<StaffSession> FindSession(std::string_view tokenDigest, std::int64_t now) = 0;
  virtual void EndSession(std::string_view tokenDigest) = 0;
  virtual void ForgetExpiredSessions(std::int64_t now) = 0;

  // Counts a sign-in attempt for `subject` (an account name or an address) as a failure in advance, unless the
  // failures so far make it wait: then nothing changes and the seconds to wait come back. A success clears the
  // subject with ClearSignInFailures. One transaction, so attempts at the same moment cannot slip through.
  virtual std::optional<double> TakeSignInAttempt(std::string_view subject, const SignInPolicy& policy,
                                                  double now) = 0;
  virtual void ClearSignInFailures(std::string_view subject) = 0;
  // Forgets runs of failures whose last one is older than `before`.
  virtual void ForgetSignInFailures(double before) = 0;

  // Takes one request from the bucket of (address, action); false when it is empty. Kept in the database so
  // that every process behind a load balancer counts against the same bucket.
  virtual bool TakeToken(std::string_view address, std::string_view action, const RateLimit& limit, double now) = 0;
  // Deletes the buckets last used before `before` (they would be full again); the service calls it every few
  // minutes, so that no network address is kept longer than its limit needs.
  virtual void ForgetIdleBuckets(double before) = 0;
};

// Opens the storage a --db value names: "sqlite:PATH", "postgresql://..." (or "postgres://..."), or empty for
// the SQLite file in dataDir, with at most `connections` open to it (0: the backend's default, 32 for SQLite and
// 16 for PostgreSQL). Throws StorageError with a message for people when it cannot.
std::unique_ptr<Storage> OpenStorage(const std::string& url, const std::string& dataDir, size_t connections = 0);

// The address with any password replaced by "***", for logs and messages.
std::string RedactedDatabaseUrl(const std::string& url);

}  // namespace server
