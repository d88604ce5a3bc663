/*
 * Keeps boards, support messages and answers, staff accounts, sign-in failures and rate limits in
 * one SQLite file. Each operation borrows a pooled connection through With, runs its statements in
 * a lambda and copies the results into plain values before the connection goes back. Work of
 * several statements that must hold together runs in a SqliteTransaction; the rest relies on a
 * single statement being atomic. The tables, apart from schema_migrations, come from the steps
 * that Migrate runs, so it has to come first on a new file.
 */
#include "server/sqlite_storage.h"

#include <filesystem>

#include "server/connection_pool.h"
#include "server/migrations.h"
#include "server/sqlite_connection.h"

namespace server {

namespace {

// Kept apart from the numbered migrations because Version reads it to learn which of them have
// run; on a new file it is empty and the version counts as 0.
constexpr const char* kSchemaTable =
    "CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, name TEXT NOT NULL, "
    "applied_at INTEGER NOT NULL)";

// Columns go by position, so each query read through here must name the same twelve in this order,
// ending with delivered_at, staff_account, answers_through. A column put in the middle would shift
// the rest without an error, since SQLite converts types on reading.
SupportAnswer ReadAnswer(const SqliteStatement& s) {
  SupportAnswer a;
  a.id = s.Int(0);
  a.deviceId = s.Text(1);
  a.sender = s.Text(2);
  a.text = s.Text(3);
  a.coins = static_cast<int>(s.Int(4));
  a.level = static_cast<int>(s.Int(5));
  a.noAds = s.Int(6) != 0;
  a.rate = s.Int(7) != 0;
  a.createdAt = s.Int(8);
  // NULL means not delivered yet. Int would turn it into 0, which looks like a time, so the field
  // is left unset.
  if (!s.IsNull(9)) a.deliveredAt = s.Int(9);
  a.staffAccount = s.Text(10);
  a.answersThrough = s.Int(11);
  return a;
}

StaffAccount ReadStaff(const SqliteStatement& s) { return {s.Int(0), s.Text(1), s.Text(2), s.Int(3)}; }

class SqliteStorage final : public Storage {
  // Lends `work` a connection and returns its result by value. Statements made inside `work` are
  // destroyed, and so reset, before the connection leaves. `work` must not call another method of
  // the storage: that would borrow a second connection, whose writes would wait for a lock the
  // first one may hold.
  template <class F>
  auto With(F&& work) {
    auto db = pool_.Borrow();
    try {
      return work(*db);
    } catch (...) {
      // The exception may have left a transaction open if its rollback failed too, so the
      // connection is not lent again, whatever the cause was.
      db.MarkBroken();
      throw;
    }
  }

 public:
  SqliteStorage(std::string path, size_t connections)
      : path_(std::move(path)), pool_([this] { return std::make_unique<SqliteConnection>(path_); }, connections) {
    // Fail at once on a file that cannot be opened, rather than at the first request.
    auto db = pool_.Borrow();
  }

  std::string backend() const override { return "sqlite"; }
  std::string location() const override { return path_; }

  // Runs all missing steps in one transaction: a failing step takes back the ones before it, and a
  // second process migrating at the same time waits, then finds nothing left to do.
  int Migrate() override {
    return With([&](SqliteConnection& db) {
      SqliteTransaction t(db);
      db.Exec(kSchemaTable);
      int have = Version(db);
      if (have > LatestSchemaVersion())
        throw StorageError("the database has schema version " + std::to_string(have) + ", newer than this program (" +
                           std::to_string(LatestSchemaVersion()) + ")");
      for (const Migration& m : Migrations()) {
        // With version 3 stored and steps 1 to 5 known, only 4 and 5 run. A step added later under
        // a number already passed would never run on that database.
        if (m.version <= have) continue;
        // Runs inside the transaction above, so the text of a step must not begin or end one
        // itself.
        db.Exec(m.sqlite);
        db.Prepare("INSERT INTO schema_migrations (version, name, applied_at) VALUES (?1, ?2, unixepoch())")
            .Bind(1, std::int64_t{m.version})
            .Bind(2, std::string_view(m.name))
            .Run();
      }
      t.Commit();
      return LatestSchemaVersion();
    });
  }

  int SchemaVersion() override {
    return With([&](SqliteConnection& db) {
      db.Exec(kSchemaTable);
      return Version(db);
    });
  }

  void Ping() override {
    With([&](SqliteConnection& db) {
      auto s = db.Prepare("SELECT 1");
      s.Step();
      return 0;
    });
  }

  // Insert writes to two tables; the transaction keeps a board from being stored without its
  // thumbnail.
  std::int64_t SaveBoard(const NewBoard& board) override {
    return With([&](SqliteConnection& db) {
      SqliteTransaction t(db);
      std::int64_t id = Insert(db, board);
      t.Commit();
      return id;
    });
  }

  std::vector<BoardSummary> ListBoards(BoardOrder order, int limit) override {
    return With([&](SqliteConnection& db) {
      // A bound parameter cannot stand for a sort order, hence two fixed texts. Boards played
      // equally often come newest first, which keeps the order definite.
      auto s = order == BoardOrder::MostPlayed
                   ? db.Prepare("SELECT id, played FROM boards ORDER BY played DESC, id DESC LIMIT ?1")
                   : db.Prepare("SELECT id, played FROM boards ORDER BY id DESC LIMIT ?1");
      s.Bind(1, std::int64_t{limit});
      std::vector<BoardSummary> out;
      while (s.Step()) out.push_back({s.Int(0), s.Int(1)});
      return out;
    });
  }

  // Counts the play and reads the document in one statement, so plays at the same moment are all
  // counted. An unknown id changes nothing and gives nullopt.
  std::optional<std::string> PlayBoard(std::int64_t id) override {
    return With([&](SqliteConnection& db) -> std::optional<std::string> {
      auto s = db.Prepare("UPDATE boards SET played = played + 1 WHERE id = ?1 RETURNING document");
      s.Bind(1, id);
      if (!s.Step()) return std::nullopt;
      std::string document = s.Text(0);
      // Finishing the statement here lets a failed commit throw; the reset in the destructor would
      // ignore it. The document is copied first because stepping on invalidates the column's
      // memory.
      s.Run();
      return document;
    });
  }

  std::optional<std::string> Thumbnail(std::int64_t id) override {
    return With([&](SqliteConnection& db) -> std::optional<std::string> {
      auto s = db.Prepare("SELECT png FROM board_thumbnails WHERE board_id = ?1");
      s.Bind(1, id);
      // No row gives nullopt, while a stored picture of zero bytes gives an empty string.
      if (!s.Step()) return std::nullopt;
      return s.Blob(0);
    });
  }

  std::int64_t CountBoards() override {
    return With([&](SqliteConnection& db) {
      auto s = db.Prepare("SELECT count(*) FROM boards");
      s.Step();
      return s.Int(0);
    });
  }

  // The marker row decides, not the number of boards: once it is stored, a database whose boards
  // were all deleted is not seeded again. Returns how many boards were stored.
  int SeedIfEmpty(const std::vector<NewBoard>& boards) override {
    return With([&](SqliteConnection& db) {
      SqliteTransaction t(db);
      auto mark = db.Prepare("INSERT INTO service_state (name, value) VALUES ('seeded', ?1) ON CONFLICT DO NOTHING");
      mark.Bind(1, std::to_string(boards.size())).Run();
      if (db.Changes() == 0) return 0;  // seeded before, whatever happened to the boards since
      auto count = db.Prepare("SELECT count(*) FROM boards");
      count.Step();
      int stored = 0;
      // A database that already has boards gets the marker but no seed boards, so later calls stop
      // at the marker as well.
      if (count.Int(0) == 0)
        for (const NewBoard& b : boards) {
          Insert(db, b);
          ++stored;
        }
      t.Commit();
      return stored;
    });
  }

  // True also when SeedIfEmpty found boards and stored none of its own.
  bool WasSeeded() override {
    return With([&](SqliteConnection& db) {
      auto s = db.Prepare("SELECT 1 FROM service_state WHERE name = 'seeded'");
      return s.Step();
    });
  }

  std::int64_t AddMessage(std::string_view deviceId, std::string_view text, std::int64_t at) override {
    return With([&](SqliteConnection& db) {
      auto s = db.Prepare("INSERT INTO support_messages (device_id, body, created_at) VALUES (?1, ?2, ?3) RETURNING id");
      s.Bind(1, deviceId).Bind(2, text).Bind(3, at);
      s.Step();
      std::int64_t id = s.Int(0);
      s.Run();
      return id;
    });
  }

  std::vector<SupportMessage> Messages(std::string_view deviceId) override {
    return With([&](SqliteConnection& db) {
      auto s = db.Prepare(
          "SELECT id, device_id, body, created_at FROM support_messages WHERE device_id = ?1 ORDER BY id");
      s.Bind(1, deviceId);
      std::vector<SupportMessage> out;
      while (s.Step()) out.push_back({s.Int(0), s.Text(1), s.Text(2), s.Int(3)});
      return out;
    });
  }

  // Stores the answer together with the id of the last message it answers, which Threads and
  // CountWaitingThreads compare with message ids to find what is still open.
  std::int64_t QueueAnswer(const SupportAnswer& a) override {
    return With([&](SqliteConnection& db) {
      // answers_through is capped at the device's newest message, so an answer cannot cover
      // messages not yet written. With 42 as the newest, a given 40 stays 40, 50 becomes 42, and 0
      // means everything so far, also 42. A device without messages gets 0.
      auto s = db.Prepare(
          "INSERT INTO support_answers (device_id, sender, body, coins, level, no_ads, rate, created_at, "
          "staff_account, answers_through) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
          "min(CASE WHEN ?10 > 0 THEN ?10 ELSE 9223372036854775807 END, "
          "(SELECT coalesce(max(id), 0) FROM support_messages WHERE device_id = ?1))) RETURNING id");
      s.Bind(1, a.deviceId)
          .Bind(2, a.sender)
          .Bind(3, a.text)
          .Bind(4, std::int64_t{a.coins})
          .Bind(5, std::int64_t{a.level})
          .Bind(6, std::int64_t{a.noAds})
          .Bind(7, std::int64_t{a.rate})
          .Bind(8, a.createdAt)
          .Bind(9, a.staffAccount)
          .Bind(10, a.answersThrough);
      s.Step();
      std::int64_t id = s.Int(0);
      s.Run();
      return id;
    });
  }

  std::optional<SupportAnswer> DeliverNextAnswer(std::string_view deviceId, std::int64_t at) override {
    return With([&](SqliteConnection& db) -> std::optional<SupportAnswer> {
      // Synced to the disk before the answer leaves: a delivery taken back by a power cut would grant twice.
      db.Exec("PRAGMA synchronous=FULL");
      // Restores the setting on every way out, because the connection goes back to the pool. It is
      // declared before the statement and so destroyed after it, when the commit is over. SQLite
      // does not change this setting inside a transaction, so the delivery must stay a single
      // statement that commits by itself.
      struct Back {
        SqliteConnection& db;
        ~Back() {
          // An exception leaving a destructor would end the program; if this fails, the connection
          // merely goes on syncing fully.
          try {
            db.Exec("PRAGMA synchronous=NORMAL");
          } catch (...) {
          }
        }
      } back{db};
      // Choosing and marking in one statement keeps two requests at once from getting the same
      // answer. With 4 delivered and 7 and 9 waiting, the calls give 7, then 9, then nullopt.
      auto s = db.Prepare(
          "UPDATE support_answers SET delivered_at = ?2 WHERE id = (SELECT id FROM support_answers "
          "WHERE device_id = ?1 AND delivered_at IS NULL ORDER BY id LIMIT 1) "
          "RETURNING id, device_id, sender, body, coins, level, no_ads, rate, created_at, delivered_at, "
          "staff_account, answers_through");
      s.Bind(1, deviceId).Bind(2, at);
      if (!s.Step()) return std::nullopt;
      SupportAnswer a = ReadAnswer(s);
      // The commit and its full sync happen as the statement finishes, so a failure throws before
      // the caller has the answer.
      s.Run();
      return a;
    });
  }

  std::vector<SupportAnswer> Answers(std::string_view deviceId) override {
    return With([&](SqliteConnection& db) {
      auto s = db.Prepare(
          "SELECT id, device_id, sender, body, coins, level, no_ads, rate, created_at, delivered_at, staff_account, "
          "answers_through FROM support_answers WHERE device_id = ?1 ORDER BY id");
      s.Bind(1, deviceId);
      std::vector<SupportAnswer> out;
      while (s.Step()) out.push_back(ReadAnswer(s));
      return out;
    });
  }

  // One row for each device that has written, the latest message first. `before` is the last_id of
  // the final row of the previous page, or 0 for the first page.
  std::vector<ThreadSummary> Threads(ThreadFilter filter, std::int64_t before, int limit) override {
    return With([&](SqliteConnection& db) {
      // A message is unanswered when its id is above the highest answers_through of its device, or
      // above 0 without an answer. Messages 3, 5 and 9 with an answer through 5 give unanswered 1
      // and last_id 9.
      auto s = db.Prepare(
          "WITH upto AS (SELECT device_id, max(answers_through) AS through FROM support_answers GROUP BY device_id), "
          "t AS (SELECT m.device_id, max(m.id) AS last_id, "
          "sum(CASE WHEN m.id > coalesce(u.through, 0) THEN 1 ELSE 0 END) AS unanswered "
          "FROM support_messages m LEFT JOIN upto u ON u.device_id = m.device_id GROUP BY m.device_id) "
          "SELECT t.device_id, t.unanswered, t.last_id, l.created_at, l.body "
          "FROM t JOIN support_messages l ON l.id = t.last_id "
          "WHERE (?1 = 0 OR t.unanswered > 0) AND (?2 = 0 OR t.last_id < ?2) ORDER BY t.last_id DESC LIMIT ?3");
      s.Bind(1, std::int64_t{filter == ThreadFilter::Waiting}).Bind(2, before).Bind(3, std::int64_t{limit});
      std::vector<ThreadSummary> out;
      while (s.Step()) out.push_back({s.Text(0), static_cast<int>(s.Int(1)), s.Int(2), s.Int(3), s.Text(4)});
      return out;
    });
  }

  std::int64_t CountWaitingThreads() override {
    return With([&](SqliteConnection& db) {
      // The same test as the Waiting filter of Threads; the two must change together or the count
      // will not match the list.
      auto s = db.Prepare(
          "SELECT count(DISTINCT m.device_id) FROM support_messages m LEFT JOIN (SELECT device_id, "
          "max(answers_through) AS through FROM support_answers GROUP BY device_id) u ON u.device_id = m.device_id "
          "WHERE m.id > coalesce(u.through, 0)");
      s.Step();
      return s.Int(0);
    });
  }

  std::vector<SupportAnswer> Grants(std::int64_t before, int limit) override {
    return With([&](SqliteConnection& db) {
      // Answers of text alone are left out; delivered and undelivered ones both count. Pages go by
      // answer id, with 0 as the start.
      auto s = db.Prepare(
          "SELECT id, device_id, sender, body, coins, level, no_ads, rate, created_at, delivered_at, staff_account, "
          "answers_through FROM support_answers WHERE (coins > 0 OR level > 0 OR no_ads <> 0 OR rate <> 0) "
          "AND (?1 = 0 OR id < ?1) ORDER BY id DESC LIMIT ?2");
      s.Bind(1, before).Bind(2, std::int64_t{limit});
      std::vector<SupportAnswer> out;
      while (s.Step()) out.push_back(ReadAnswer(s));
      return out;
    });
  }

  bool AddStaff(std::string_view name, std::string_view passwordHash, std::int64_t at) override {
    return With([&](SqliteConnection& db) {
      db.Prepare("INSERT INTO staff_accounts (name, password_hash, created_at) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (name) DO NOTHING")
          .Bind(1, name)
          .Bind(2, passwordHash)
          .Bind(3, at)
          .Run();
      // A name already taken leaves the row as it was and counts 0 changes.
      return db.Changes() == 1;
    });
  }

  bool SetStaffPassword(std::string_view name, std::string_view passwordHash) override {
    return With([&](SqliteConnection& db) {
      SqliteTransaction t(db);
      db.Prepare("UPDATE staff_accounts SET password_hash = ?2 WHERE name = ?1").Bind(1, name).Bind(2, passwordHash).Run();
      // Read before the sessions are deleted, since that statement overwrites the change count.
      bool found = db.Changes() == 1;
      EndSessionsOf(db, name);
      t.Commit();
      return found;
    });
  }

  bool RemoveStaff(std::string_view name) override {
    return With([&](SqliteConnection& db) {
      SqliteTransaction t(db);
      // Must come before the account is deleted: the sessions are found through the account's row,
      // and afterwards the name would match none.
      EndSessionsOf(db, name);
      db.Prepare("DELETE FROM staff_accounts WHERE name = ?1").Bind(1, name).Run();
      bool found = db.Changes() == 1;
      t.Commit();
      return found;
    });
  }

  std::optional<StaffAccount> FindStaff(std::string_view name) override {
    return With([&](SqliteConnection& db) -> std::optional<StaffAccount> {
      auto s = db.Prepare("SELECT id, name, password_hash, created_at FROM staff_accounts WHERE name = ?1");
      s.Bind(1, name);
      if (!s.Step()) return std::nullopt;
      return ReadStaff(s);
    });
  }

  std::vector<StaffAccount> ListStaff() override {
    return With([&](SqliteConnection& db) {
      auto s = db.Prepare("SELECT id, name, password_hash, created_at FROM staff_accounts ORDER BY name");
      std::vector<StaffAccount> out;
      while (s.Step()) out.push_back(ReadStaff(s));
      return out;
    });
  }

  void CreateSession(const StaffSession& session) override {
    With([&](SqliteConnection& db) {
      db.Prepare("INSERT INTO staff_sessions (token_digest, staff_id, csrf_token, created_at, expires_at) "
                 "VALUES (?1, ?2, ?3, ?4, ?5)")
          .Bind(1, session.tokenDigest)
          .Bind(2, session.staffId)
          .Bind(3, session.csrfToken)
          .Bind(4, session.createdAt)
          .Bind(5, session.expiresAt)
          .Run();
      return 0;
    });
  }

  std::optional<StaffSession> FindSession(std::string_view tokenDigest, std::int64_t now) override {
    return With([&](SqliteConnection& db) -> std::optional<StaffSession> {
      // A session is good until just before expires_at, the exact opposite of what
      // ForgetExpiredSessions deletes, so an expired one is refused even while its row remains.
      // The join also drops a session whose account is gone.
      auto s = db.Prepare(
          "SELECT s.token_digest, s.staff_id, a.name, s.csrf_token, s.created_at, s.expires_at FROM staff_sessions s "
          "JOIN staff_accounts a ON a.id = s.staff_id WHERE s.token_digest = ?1 AND s.expires_at > ?2");
      s.Bind(1, tokenDigest).Bind(2, now);
      if (!s.Step()) return std::nullopt;
      return StaffSession{s.Text(0), s.Int(1), s.Text(2), s.Text(3), s.Int(4), s.Int(5)};
    });
  }

  void EndSession(std::string_view tokenDigest) override {
    With([&](SqliteConnection& db) {
      db.Prepare("DELETE FROM staff_sessions WHERE token_digest = ?1").Bind(1, tokenDigest).Run();
      return 0;
    });
  }

  void ForgetExpiredSessions(std::int64_t now) override {
    With([&](SqliteConnection& db) {
      db.Prepare("DELETE FROM staff_sessions WHERE expires_at <= ?1").Bind(1, now).Run();
      return 0;
    });
  }

  // Counts the attempt as a failure before its password is known, so attempts made side by side
  // cannot all slip through on the same count; ClearSignInFailures takes it back after a success.
  // Returns the seconds to wait, or nullopt when the attempt may go on.
  std::optional<double> TakeSignInAttempt(std::string_view subject, const SignInPolicy& policy, double now) override {
    return With([&](SqliteConnection& db) -> std::optional<double> {
      SqliteTransaction t(db);  // BEGIN IMMEDIATE: one attempt at a time reads and counts
      int failures = 0;
      double lastAt = 0;
      {
        auto s = db.Prepare("SELECT failures, last_at FROM sign_in_failures WHERE subject = ?1");
        s.Bind(1, subject);
        if (s.Step()) {
          failures = static_cast<int>(s.Int(0));
          lastAt = s.Real(1);
        }
      }
      // With the policy's defaults and 5 failures, an attempt 4 seconds after the last one gets
      // 11. Returning here rolls back with nothing written, so a refused attempt does not lengthen
      // the wait.
      if (double wait = SignInWait(policy, failures, lastAt, now); wait > 0) return wait;
      // After a long enough pause the run starts over, and this attempt is stored as failure 1.
      if (now - lastAt >= policy.forgetAfter) failures = 0;
      db.Prepare("INSERT INTO sign_in_failures (subject, failures, last_at) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (subject) DO UPDATE SET failures = excluded.failures, last_at = excluded.last_at")
          .Bind(1, subject)
          .Bind(2, std::int64_t{failures + 1})
          .Bind(3, now)
          .Run();
      t.Commit();
      return std::nullopt;
    });
  }

  void ClearSignInFailures(std::string_view subject) override {
    With([&](SqliteConnection& db) {
      db.Prepare("DELETE FROM sign_in_failures WHERE subject = ?1").Bind(1, subject).Run();
      return 0;
    });
  }

  // A cutoff more recent than the policy's forgetAfter would also lift waits that are still
  // running.
  void ForgetSignInFailures(double before) override {
    With([&](SqliteConnection& db) {
      db.Prepare("DELETE FROM sign_in_failures WHERE last_at < ?1").Bind(1, before).Run();
      return 0;
    });
  }

  bool TakeToken(std::string_view address, std::string_view action, const RateLimit& limit, double now) override {
    // A burst of 0 or less means no limit, and the database is not touched.
    if (limit.burst <= 0) return true;
    // Tokens gained per second: a burst of 30 in a window of 10 seconds gives 3.
    const double refill = limit.burst / limit.windowSeconds;
    return With([&](SqliteConnection& db) {
      // A new bucket starts full, less this token. With that limit, 0.4 tokens at second 100 are
      // 0.7 at 100.1, which is refused and changes no row, and 1.3 at 100.3, which leaves 0.3. The
      // two max calls keep a clock that steps back from draining the bucket or moving its time
      // back.
      auto s = db.Prepare(
          "INSERT INTO rate_buckets AS b (address, action, tokens, updated_at) VALUES (?1, ?2, ?3 - 1, ?4) "
          "ON CONFLICT (address, action) DO UPDATE SET "
          "tokens = min(?3, b.tokens + max(0, ?4 - b.updated_at) * ?5) - 1, updated_at = max(b.updated_at, ?4) "
          "WHERE min(?3, b.tokens + max(0, ?4 - b.updated_at) * ?5) >= 1 "
          "RETURNING tokens");
      s.Bind(1, address).Bind(2, action).Bind(3, static_cast<double>(limit.burst)).Bind(4, now).Bind(5, refill);
      bool taken = s.Step();
      if (taken) s.Run();
      return taken;
    });
  }

  // A deleted bucket counts as full at the next request. That changes nothing once it has been
  // idle for a whole window; a more recent cutoff would give tokens back early.
  void ForgetIdleBuckets(double before) override {
    With([&](SqliteConnection& db) {
      db.Prepare("DELETE FROM rate_buckets WHERE updated_at < ?1").Bind(1, before).Run();
      return 0;
    });
  }

 private:
  static void EndSessionsOf(SqliteConnection& db, std::string_view name) {
    db.Prepare("DELETE FROM staff_sessions WHERE staff_id IN (SELECT id FROM staff_accounts WHERE name = ?1)")
        .Bind(1, name)
        .Run();
  }

  static int Version(SqliteConnection& db) {
    auto s = db.Prepare("SELECT coalesce(max(version), 0) FROM schema_migrations");
    s.Step();
    return static_cast<int>(s.Int(0));
  }

  // Needs a transaction opened by the caller, as SaveBoard and SeedIfEmpty do, because the board
  // and its thumbnail are separate inserts.
  static std::int64_t Insert(SqliteConnection& db, const NewBoard& b) {
    auto s = db.Prepare(
        "INSERT INTO boards (document, tiles, played, origin, created_at) VALUES (?1, ?2, 0, ?3, ?4) RETURNING id");
    s.Bind(1, b.document).Bind(2, std::int64_t{b.tiles}).Bind(3, b.origin).Bind(4, b.createdAt);
    s.Step();
    std::int64_t id = s.Int(0);
    s.Run();
    db.Prepare("INSERT INTO board_thumbnails (board_id, png) VALUES (?1, ?2)").Bind(1, id).BindBlob(2, b.thumbnailPng).Run();
    return id;
  }

  // Declared before pool_, whose factory reads it through `this`: members are made in the order
  // they are declared.
  std::string path_;
  ConnectionPool<SqliteConnection> pool_;
};

}  // namespace

std::unique_ptr<Storage> OpenSqliteStorage(const std::string& path, size_t connections) {
  std::error_code ec;
  // Empty for a bare file name such as boards.db, which needs no folder; ec then stays clear.
  auto folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) throw StorageError("cannot make the folder " + folder.string() + ": " + ec.message());
  return std::make_unique<SqliteStorage>(path, connections);
}

}  // namespace server
