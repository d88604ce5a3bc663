/*
 * Keeps boards, support messages and answers, staff accounts, sessions, sign-in failures and rate
 * buckets in PostgreSQL. A database call borrows a pooled connection through With, usually runs
 * SQL by name from one table of statements, and copies the rows into plain values before the lease
 * ends. Single runs a statement that commits by itself, while Prepared puts its work into one
 * transaction. Rules that must hold between server processes rest on the database: row locks,
 * conflict clauses and one advisory lock. Migrate has to come before the calls that use prepared
 * statements, because preparing them needs the tables.
 */
#include "server/postgres_storage.h"

#include <pqxx/pqxx>

#include "server/connection_pool.h"
#include "server/migrations.h"

namespace server {

namespace {

// Any number will do, as long as every process of the service takes the same lock before changing the schema.
constexpr long long kMigrationLock = 0x7E55E1A;

// Statements by name; each connection prepares them all once.
struct Named {
  const char* name;
  const char* sql;
};
// Parameter numbers and column order are a contract with the methods below, which pass values by
// position and read columns by index; a column added in the middle of a list shifts those after
// it. Casts such as $2::bigint matter where a parameter is compared with a bare 0, which would
// otherwise make PostgreSQL take it for a 32-bit integer.
constexpr Named kStatements[] = {
    {"list_played", "SELECT id, played FROM boards ORDER BY played DESC, id DESC LIMIT $1"},
    {"list_newest", "SELECT id, played FROM boards ORDER BY id DESC LIMIT $1"},
    {"play", "UPDATE boards SET played = played + 1 WHERE id = $1 RETURNING document"},
    {"thumbnail", "SELECT png FROM board_thumbnails WHERE board_id = $1"},
    {"count", "SELECT count(*) FROM boards"},
    {"insert_board",
     "INSERT INTO boards (document, tiles, played, origin, created_at) VALUES ($1, $2, 0, $3, $4) RETURNING id"},
    {"insert_thumbnail", "INSERT INTO board_thumbnails (board_id, png) VALUES ($1, $2)"},
    {"mark_seeded", "INSERT INTO service_state (name, value) VALUES ('seeded', $1) ON CONFLICT DO NOTHING"},
    {"seeded", "SELECT 1 FROM service_state WHERE name = 'seeded'"},
    {"add_message", "INSERT INTO support_messages (device_id, body, created_at) VALUES ($1, $2, $3) RETURNING id"},
    {"messages", "SELECT id, device_id, body, created_at FROM support_messages WHERE device_id = $1 ORDER BY id"},
    {"queue_answer",
     "INSERT INTO support_answers (device_id, sender, body, coins, level, no_ads, rate, created_at, staff_account, "
     "answers_through) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, "
     "LEAST(CASE WHEN $10::bigint > 0 THEN $10::bigint ELSE 9223372036854775807 END, "
     "(SELECT coalesce(max(id), 0) FROM support_messages WHERE device_id = $1))) RETURNING id"},
    {"deliver_answer",
     "UPDATE support_answers SET delivered_at = $2 WHERE delivered_at IS NULL AND id = ("
     "SELECT id FROM support_answers WHERE device_id = $1 AND delivered_at IS NULL ORDER BY id LIMIT 1 "
     "FOR UPDATE SKIP LOCKED) "
     "RETURNING id, device_id, sender, body, coins, level, no_ads, rate, created_at, delivered_at, staff_account, "
     "answers_through"},
    {"answers",
     "SELECT id, device_id, sender, body, coins, level, no_ads, rate, created_at, delivered_at, staff_account, "
     "answers_through FROM support_answers WHERE device_id = $1 ORDER BY id"},
    {"threads",
     "WITH upto AS (SELECT device_id, max(answers_through) AS through FROM support_answers GROUP BY device_id), "
     "t AS (SELECT m.device_id, max(m.id) AS last_id, "
     "sum(CASE WHEN m.id > coalesce(u.through, 0) THEN 1 ELSE 0 END) AS unanswered "
     "FROM support_messages m LEFT JOIN upto u ON u.device_id = m.device_id GROUP BY m.device_id) "
     "SELECT t.device_id, t.unanswered, t.last_id, l.created_at, l.body "
     "FROM t JOIN support_messages l ON l.id = t.last_id "
     "WHERE ($1::integer = 0 OR t.unanswered > 0) AND ($2::bigint = 0 OR t.last_id < $2::bigint) "
     "ORDER BY t.last_id DESC LIMIT $3"},
    {"count_waiting",
     "SELECT count(DISTINCT m.device_id) FROM support_messages m LEFT JOIN (SELECT device_id, "
     "max(answers_through) AS through FROM support_answers GROUP BY device_id) u ON u.device_id = m.device_id "
     "WHERE m.id > coalesce(u.through, 0)"},
    {"grants",
     "SELECT id, device_id, sender, body, coins, level, no_ads, rate, created_at, delivered_at, staff_account, "
     "answers_through FROM support_answers WHERE (coins > 0 OR level > 0 OR no_ads <> 0 OR rate <> 0) "
     "AND ($1::bigint = 0 OR id < $1::bigint) ORDER BY id DESC LIMIT $2"},
    {"add_staff",
     "INSERT INTO staff_accounts (name, password_hash, created_at) VALUES ($1, $2, $3) ON CONFLICT (name) DO NOTHING"},
    {"set_staff_password", "UPDATE staff_accounts SET password_hash = $2 WHERE name = $1"},
    {"remove_staff", "DELETE FROM staff_accounts WHERE name = $1"},
    {"end_sessions_of",
     "DELETE FROM staff_sessions WHERE staff_id IN (SELECT id FROM staff_accounts WHERE name = $1)"},
    {"find_staff", "SELECT id, name, password_hash, created_at FROM staff_accounts WHERE name = $1"},
    {"list_staff", "SELECT id, name, password_hash, created_at FROM staff_accounts ORDER BY name"},
    {"create_session",
     "INSERT INTO staff_sessions (token_digest, staff_id, csrf_token, created_at, expires_at) "
     "VALUES ($1, $2, $3, $4, $5)"},
    {"find_session",
     "SELECT s.token_digest, s.staff_id, a.name, s.csrf_token, s.created_at, s.expires_at FROM staff_sessions s "
     "JOIN staff_accounts a ON a.id = s.staff_id WHERE s.token_digest = $1 AND s.expires_at > $2"},
    {"end_session", "DELETE FROM staff_sessions WHERE token_digest = $1"},
    {"forget_sessions", "DELETE FROM staff_sessions WHERE expires_at <= $1"},
    {"touch_sign_in",
     "INSERT INTO sign_in_failures (subject, failures, last_at) VALUES ($1, 0, 0) ON CONFLICT (subject) DO NOTHING"},
    {"lock_sign_in", "SELECT failures, last_at FROM sign_in_failures WHERE subject = $1 FOR UPDATE"},
    {"count_sign_in", "UPDATE sign_in_failures SET failures = $2, last_at = $3 WHERE subject = $1"},
    {"clear_sign_in", "DELETE FROM sign_in_failures WHERE subject = $1"},
    {"forget_sign_in", "DELETE FROM sign_in_failures WHERE last_at < $1"},
    {"take_token",
     "INSERT INTO rate_buckets AS b (address, action, tokens, updated_at) "
     "VALUES ($1, $2, $3::double precision - 1, $4::double precision) "
     "ON CONFLICT (address, action) DO UPDATE SET "
     "tokens = LEAST($3::double precision, b.tokens + GREATEST(0, $4::double precision - b.updated_at) * "
     "$5::double precision) - 1, updated_at = GREATEST(b.updated_at, $4::double precision) "
     "WHERE LEAST($3::double precision, b.tokens + GREATEST(0, $4::double precision - b.updated_at) * "
     "$5::double precision) >= 1 "
     "RETURNING tokens"},
    {"forget_buckets", "DELETE FROM rate_buckets WHERE updated_at < $1"},
};

// Both Migrate and SchemaVersion run this, so it has to be repeatable. IF NOT EXISTS leaves an
// existing table as it is, so a column added here would not reach databases that already have the
// table.
constexpr const char* kSchemaTable =
    "CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, name TEXT NOT NULL, "
    "applied_at TIMESTAMPTZ NOT NULL DEFAULT now())";

// Prepared statements belong to one database session, so the note that they exist travels with the
// connection and starts as false for a new one.
struct PgConnection {
  explicit PgConnection(const std::string& url) : c(url) {}
  pqxx::connection c;
  bool prepared = false;
  // Called by Single and Prepared and not by the constructor, because PostgreSQL looks up the
  // tables while preparing: on an empty database a connection must open and Migrate must run
  // first. If one statement fails, `prepared` stays false and With marks the connection broken.
  void PrepareAll() {
    if (prepared) return;
    for (const Named& s : kStatements) c.prepare(s.name, s.sql);
    prepared = true;
  }
};

// Expects the twelve columns in the order that "deliver_answer", "answers" and "grants" list them;
// change those three and the indexes here together.
SupportAnswer ReadAnswer(const pqxx::row& r) {
  SupportAnswer a;
  a.id = r[0].as<std::int64_t>();
  a.deviceId = r[1].as<std::string>();
  a.sender = r[2].as<std::string>();
  a.text = r[3].as<std::string>();
  a.coins = r[4].as<int>();
  a.level = r[5].as<int>();
  a.noAds = r[6].as<int>() != 0;
  a.rate = r[7].as<int>() != 0;
  a.createdAt = r[8].as<std::int64_t>();
  // NULL marks an answer still waiting for delivery; deliveredAt then keeps the default it has in
  // SupportAnswer.
  if (!r[9].is_null()) a.deliveredAt = r[9].as<std::int64_t>();
  a.staffAccount = r[10].as<std::string>();
  a.answersThrough = r[11].as<std::int64_t>();
  return a;
}

// Column order as in "find_staff" and "list_staff": id, name, password hash, creation time.
StaffAccount ReadStaff(const pqxx::row& r) {
  return {r[0].as<std::int64_t>(), r[1].as<std::string>(), r[2].as<std::string>(), r[3].as<std::int64_t>()};
}

// The highest applied version, or 0 when no migration was recorded. The table must exist already,
// so callers run kSchemaTable first.
int Version(pqxx::transaction_base& w) {
  return w.exec("SELECT coalesce(max(version), 0) FROM schema_migrations")[0][0].as<int>();
}

// Keeps no rows in memory, so a change committed by another process is seen by the next call.
class PostgresStorage final : public Storage {
  // Runs work on a borrowed connection, turning libpqxx's errors into StorageError. A connection that failed is
  // dropped: after a broken link or an aborted transaction it cannot be trusted.
  template <class F>
  auto With(F&& work) {
    // Outside the try block, since there is no connection to mark as broken when borrowing fails;
    // Borrow translates that error itself.
    auto db = Borrow();
    try {
      // The lease ends when this function returns, so work must hand back values of its own and
      // nothing that refers to the connection or its transaction.
      return work(*db);
    } catch (const StorageError&) {
      // Caught ahead of the general case so that a message such as Migrate's version refusal
      // passes on without the "PostgreSQL: " prefix.
      db.MarkBroken();
      throw;
    } catch (const std::exception& e) {
      db.MarkBroken();
      throw StorageError(std::string("PostgreSQL: ") + e.what());
    }
  }

  // Opening a connection may happen in here, so its errors become StorageError too and callers
  // have one type to catch.
  ConnectionPool<PgConnection>::Lease Borrow() {
    try {
      return pool_.Borrow();
    } catch (const std::exception& e) {
      throw StorageError(std::string("PostgreSQL: ") + e.what());
    }
  }

  // One statement on its own, committed as it runs (one round trip to the database).
  template <class F>
  auto Single(F&& work) {
    // With a nontransaction nothing can be rolled back afterwards: if reading the result throws,
    // the statement's change stays. Work that needs two statements to succeed together belongs in
    // Prepared.
    return With([&](PgConnection& db) {
      db.PrepareAll();
      pqxx::nontransaction w(db.c);
      return work(w);
    });
  }

  // Several statements in one transaction with the prepared statements, committed when the work returns.
  template <class F>
  auto Prepared(F&& work) {
    return With([&](PgConnection& db) {
      db.PrepareAll();
      pqxx::work w(db.c);
      // An exception from work skips the commit, and destroying `w` rolls everything back. An
      // early return, even of nullopt or 0, still commits. The result is kept in a variable, so
      // work cannot return void; that is why some callers return an unused 0.
      auto result = work(w);
      w.commit();
      return result;
    });
  }

 public:
  PostgresStorage(std::string url, size_t connections)
      : url_(std::move(url)), pool_([this] { return std::make_unique<PgConnection>(url_); }, connections) {
    With([](PgConnection&) { return 0; });  // fail at once when the database cannot be reached
  }

  std::string backend() const override { return "postgresql"; }
  // Serve prints this at start, and a database URL may carry a password, so url_ is not returned
  // as it stands.
  std::string location() const override { return RedactedDatabaseUrl(url_); }

  // Brings the schema up to this program's version in one transaction: either all missing
  // migrations and their records are committed, or none. With version 3 recorded and 5 the latest,
  // 4 and 5 run.
  int Migrate() override {
    return With([&](PgConnection& db) {
      pqxx::work w(db.c);
      // Must come before the version is read. A second process waits here until the first one's
      // transaction ends, then reads the new version and skips what was applied; reading first
      // could run a migration twice. The lock goes with the transaction, so no unlock is needed.
      w.exec("SELECT pg_advisory_xact_lock(" + std::to_string(kMigrationLock) + ")");
      w.exec(kSchemaTable);
      int have = Version(w);
      // An older program stops here and does not touch a schema it does not know.
      if (have > LatestSchemaVersion())
        throw StorageError("the database has schema version " + std::to_string(have) + ", newer than this program (" +
                           std::to_string(LatestSchemaVersion()) + ")");
      for (const Migration& m : Migrations()) {
        if (m.version <= have) continue;
        // Migrations run in the order of the list, each followed by its record, so that list has
        // to be in ascending order.
        w.exec(m.postgresql);
        w.exec_params("INSERT INTO schema_migrations (version, name) VALUES ($1, $2)", m.version, std::string(m.name));
      }
      w.commit();
      return LatestSchemaVersion();
    });
  }

  // Creates the version table when it is missing, so a database that was never migrated reports 0
  // instead of failing. It applies no migrations.
  int SchemaVersion() override {
    return With([&](PgConnection& db) {
      pqxx::work w(db.c);
      w.exec(kSchemaTable);
      int v = Version(w);
      w.commit();
      return v;
    });
  }

  // Leaves out PrepareAll, so it tests only the link and works before the tables exist. Failure
  // shows as a StorageError from With.
  void Ping() override {
    With([&](PgConnection& db) {
      pqxx::nontransaction w(db.c);
      w.exec("SELECT 1");
      return 0;
    });
  }

  // Board and thumbnail are two inserts, so they share a transaction and a failed thumbnail leaves
  // no board behind.
  std::int64_t SaveBoard(const NewBoard& board) override {
    return Prepared([&](pqxx::work& w) { return Insert(w, board); });
  }

  std::vector<BoardSummary> ListBoards(BoardOrder order, int limit) override {
    return Single([&](pqxx::transaction_base& w) {
      // Boards with equal play counts come newest first, which keeps their order stable from call
      // to call.
      auto r = w.exec_prepared(order == BoardOrder::MostPlayed ? "list_played" : "list_newest", limit);
      std::vector<BoardSummary> out;
      out.reserve(r.size());
      for (const auto& row : r) out.push_back({row[0].as<std::int64_t>(), row[1].as<std::int64_t>()});
      return out;
    });
  }

  // Reading a board counts as playing it: one UPDATE adds 1 and returns the document, so
  // simultaneous plays are not lost. An unknown id changes nothing and gives nullopt.
  std::optional<std::string> PlayBoard(std::int64_t id) override {
    return Single([&](pqxx::transaction_base& w) -> std::optional<std::string> {
      auto r = w.exec_prepared("play", id);
      if (r.empty()) return std::nullopt;
      return r[0][0].as<std::string>();
    });
  }

  std::optional<std::string> Thumbnail(std::int64_t id) override {
    return Single([&](pqxx::transaction_base& w) -> std::optional<std::string> {
      auto r = w.exec_prepared("thumbnail", id);
      if (r.empty()) return std::nullopt;
      // The column comes back as escaped text; binarystring turns it into the raw PNG bytes, zero
      // bytes included.
      return pqxx::binarystring(r[0][0]).str();
    });
  }

  std::int64_t CountBoards() override {
    return Single([&](pqxx::transaction_base& w) { return w.exec_prepared("count")[0][0].as<std::int64_t>(); });
  }

  int SeedIfEmpty(const std::vector<NewBoard>& boards) override {
    return Prepared([&](pqxx::work& w) {
      // A second process starting at the same moment waits here for the first one's commit, then finds the mark.
      if (w.exec_prepared("mark_seeded", std::to_string(boards.size())).affected_rows() == 0) return 0;
      // Returning 0 still commits the mark set above. A database that already had boards is thus
      // never seeded later, even if they are all deleted.
      if (w.exec_prepared("count")[0][0].as<std::int64_t>() > 0) return 0;
      for (const NewBoard& b : boards) Insert(w, b);
      return static_cast<int>(boards.size());
    });
  }

  bool WasSeeded() override {
    return Single([&](pqxx::transaction_base& w) { return !w.exec_prepared("seeded").empty(); });
  }

  std::int64_t AddMessage(std::string_view deviceId, std::string_view text, std::int64_t at) override {
    return Single([&](pqxx::transaction_base& w) {
      return w.exec_prepared("add_message", std::string(deviceId), std::string(text), at)[0][0].as<std::int64_t>();
    });
  }

  std::vector<SupportMessage> Messages(std::string_view deviceId) override {
    return Single([&](pqxx::transaction_base& w) {
      std::vector<SupportMessage> out;
      for (const auto& r : w.exec_prepared("messages", std::string(deviceId)))
        out.push_back({r[0].as<std::int64_t>(), r[1].as<std::string>(), r[2].as<std::string>(),
                       r[3].as<std::int64_t>()});
      return out;
    });
  }

  // Stores how far the answer reaches as the smaller of answersThrough and the device's newest
  // message id; 0 or less means up to the newest. With newest message 42, a value of 40 stays 40,
  // while 0 and 50 both become 42. A device without messages gets 0.
  std::int64_t QueueAnswer(const SupportAnswer& a) override {
    return Single([&](pqxx::transaction_base& w) {
      return w
          .exec_prepared("queue_answer", a.deviceId, a.sender, a.text, a.coins, a.level, a.noAds ? 1 : 0,
                         a.rate ? 1 : 0, a.createdAt, a.staffAccount, a.answersThrough)[0][0]
          .as<std::int64_t>();
    });
  }

  // Picks the oldest undelivered answer and marks it delivered in the same statement. A row that
  // another call has locked is skipped, so two simultaneous requests do not get the same answer.
  // Once returned it is not offered again, even if the caller fails to pass it on.
  std::optional<SupportAnswer> DeliverNextAnswer(std::string_view deviceId, std::int64_t at) override {
    return Single([&](pqxx::transaction_base& w) -> std::optional<SupportAnswer> {
      auto r = w.exec_prepared("deliver_answer", std::string(deviceId), at);
      if (r.empty()) return std::nullopt;
      return ReadAnswer(r[0]);
    });
  }

  std::vector<SupportAnswer> Answers(std::string_view deviceId) override {
    return Single([&](pqxx::transaction_base& w) {
      std::vector<SupportAnswer> out;
      for (const auto& r : w.exec_prepared("answers", std::string(deviceId))) out.push_back(ReadAnswer(r));
      return out;
    });
  }

  // One row per device, latest message first. Unanswered messages are those with an id above the
  // highest answers_through: with messages 5, 8 and 9 answered through 5, the count is 2. For the
  // next page pass the last row's message id as `before`, which is itself excluded; 0 starts at
  // the newest.
  std::vector<ThreadSummary> Threads(ThreadFilter filter, std::int64_t before, int limit) override {
    return Prepared([&](pqxx::work& w) {
      std::vector<ThreadSummary> out;
      for (const auto& r : w.exec_prepared("threads", filter == ThreadFilter::Waiting ? 1 : 0, before, limit))
        out.push_back({r[0].as<std::string>(), r[1].as<int>(), r[2].as<std::int64_t>(), r[3].as<std::int64_t>(),
                       r[4].as<std::string>()});
      return out;
    });
  }

  // Uses the same rule as the Waiting filter of Threads, so change both queries together. A device
  // counts once however many messages wait.
  std::int64_t CountWaitingThreads() override {
    return Prepared([&](pqxx::work& w) { return w.exec_prepared("count_waiting")[0][0].as<std::int64_t>(); });
  }

  // Only answers that carry coins, a level, no_ads or rate, whether delivered or not, newest
  // first. `before` is an exclusive id, and 0 starts at the newest.
  std::vector<SupportAnswer> Grants(std::int64_t before, int limit) override {
    return Prepared([&](pqxx::work& w) {
      std::vector<SupportAnswer> out;
      for (const auto& r : w.exec_prepared("grants", before, limit)) out.push_back(ReadAnswer(r));
      return out;
    });
  }

  // False when the name is taken; the existing account and its password hash stay unchanged.
  bool AddStaff(std::string_view name, std::string_view passwordHash, std::int64_t at) override {
    return Prepared([&](pqxx::work& w) {
      return w.exec_prepared("add_staff", std::string(name), std::string(passwordHash), at).affected_rows() == 1;
    });
  }

  // Sessions end in the same transaction as the change, so none opened under the old password
  // outlives it. An unknown name changes nothing and gives false.
  bool SetStaffPassword(std::string_view name, std::string_view passwordHash) override {
    return Prepared([&](pqxx::work& w) {
      w.exec_prepared("end_sessions_of", std::string(name));
      return w.exec_prepared("set_staff_password", std::string(name), std::string(passwordHash)).affected_rows() == 1;
    });
  }

  bool RemoveStaff(std::string_view name) override {
    return Prepared([&](pqxx::work& w) {
      // Has to precede the delete: the statement finds the sessions through the account's name,
      // and with the account gone it would match none.
      w.exec_prepared("end_sessions_of", std::string(name));
      return w.exec_prepared("remove_staff", std::string(name)).affected_rows() == 1;
    });
  }

  std::optional<StaffAccount> FindStaff(std::string_view name) override {
    return Prepared([&](pqxx::work& w) -> std::optional<StaffAccount> {
      auto r = w.exec_prepared("find_staff", std::string(name));
      if (r.empty()) return std::nullopt;
      return ReadStaff(r[0]);
    });
  }

  std::vector<StaffAccount> ListStaff() override {
    return Prepared([&](pqxx::work& w) {
      std::vector<StaffAccount> out;
      for (const auto& r : w.exec_prepared("list_staff")) out.push_back(ReadStaff(r));
      return out;
    });
  }

  void CreateSession(const StaffSession& s) override {
    Prepared([&](pqxx::work& w) {
      w.exec_prepared("create_session", s.tokenDigest, s.staffId, s.csrfToken, s.createdAt, s.expiresAt);
      return 0;
    });
  }

  // Valid only while expires_at is later than `now`, so a session ends at that very second,
  // matching the <= in "forget_sessions". An expired row is thus refused even before the cleanup
  // removes it. The staff name comes from the joined account.
  std::optional<StaffSession> FindSession(std::string_view tokenDigest, std::int64_t now) override {
    return Prepared([&](pqxx::work& w) -> std::optional<StaffSession> {
      auto r = w.exec_prepared("find_session", std::string(tokenDigest), now);
      if (r.empty()) return std::nullopt;
      return StaffSession{r[0][0].as<std::string>(),  r[0][1].as<std::int64_t>(), r[0][2].as<std::string>(),
                          r[0][3].as<std::string>(),  r[0][4].as<std::int64_t>(), r[0][5].as<std::int64_t>()};
    });
  }

  void EndSession(std::string_view tokenDigest) override {
    Prepared([&](pqxx::work& w) {
      w.exec_prepared("end_session", std::string(tokenDigest));
      return 0;
    });
  }

  void ForgetExpiredSessions(std::int64_t now) override {
    Prepared([&](pqxx::work& w) {
      w.exec_prepared("forget_sessions", now);
      return 0;
    });
  }

  std::optional<double> TakeSignInAttempt(std::string_view subject, const SignInPolicy& policy, double now) override {
    return Prepared([&](pqxx::work& w) -> std::optional<double> {
      // The row exists and is locked before it is read, so attempts at the same moment count one after another.
      const std::string key(subject);
      w.exec_prepared("touch_sign_in", key);
      auto r = w.exec_prepared("lock_sign_in", key);
      int failures = r[0][0].as<int>();
      double lastAt = r[0][1].as<double>();
      // The refused attempt is not counted and last_at stays, so trying again during the wait does
      // not prolong it.
      if (double wait = SignInWait(policy, failures, lastAt, now); wait > 0) return wait;
      // After a quiet time of forgetAfter the run starts over, so this attempt is stored as
      // failure 1. A newly made row has last_at 0 and normally takes this path as well.
      if (now - lastAt >= policy.forgetAfter) failures = 0;
      // Counts the attempt as failed before its outcome is known, so parallel guesses cannot share
      // one count. ClearSignInFailures deletes the row again.
      w.exec_prepared("count_sign_in", key, failures + 1, now);
      return std::nullopt;
    });
  }

  void ClearSignInFailures(std::string_view subject) override {
    Prepared([&](pqxx::work& w) {
      w.exec_prepared("clear_sign_in", std::string(subject));
      return 0;
    });
  }

  void ForgetSignInFailures(double before) override {
    Prepared([&](pqxx::work& w) {
      w.exec_prepared("forget_sign_in", before);
      return 0;
    });
  }

  // Takes one token from the bucket of this address and action; false means the limit is reached.
  // The check and the update are one statement, so processes sharing the database cannot spend the
  // same token twice.
  bool TakeToken(std::string_view address, std::string_view action, const RateLimit& limit, double now) override {
    // A burst of 0 or less means no limit, and the database is not asked.
    if (limit.burst <= 0) return true;
    // Tokens per second, so that an empty bucket is full again after windowSeconds: a burst of 10
    // in 10 seconds gives 1.
    const double refill = limit.burst / limit.windowSeconds;
    return Single([&](pqxx::transaction_base& w) {
      // A first request stores burst - 1. Later ones add the refill, capped at burst, and need at
      // least 1: with refill 1, 0.2 tokens become 0.7 after half a second and are refused, but 1.2
      // after a second, leaving 0.2. A refusal returns no row and changes nothing, so the refill
      // keeps adding up. A clock running behind adds no tokens and does not move updated_at back.
      return !w.exec_prepared("take_token", std::string(address), std::string(action),
                              static_cast<double>(limit.burst), now, refill)
                  .empty();
    });
  }

  // A forgotten address starts again with a full bucket, so `before` must lie at least a whole
  // window back; a later time would hand out tokens early.
  void ForgetIdleBuckets(double before) override {
    Single([&](pqxx::transaction_base& w) {
      w.exec_prepared("forget_buckets", before);
      return 0;
    });
  }

 private:
  // Needs a surrounding transaction from the caller, as SaveBoard and SeedIfEmpty provide. The
  // board goes first because its new id is the thumbnail's key.
  static std::int64_t Insert(pqxx::transaction_base& w, const NewBoard& b) {
    auto id = w.exec_prepared("insert_board", b.document, b.tiles, b.origin, b.createdAt)[0][0].as<std::int64_t>();
    w.exec_prepared("insert_thumbnail", id, pqxx::binarystring(b.thumbnailPng));
    return id;
  }

  // Declared before pool_, whose factory reads it through `this`, so it is built first and
  // destroyed last.
  std::string url_;
  ConnectionPool<PgConnection> pool_;
};

}  // namespace

// The database has been reached once by the time this returns, but the schema is untouched until
// the caller runs Migrate.
std::unique_ptr<Storage> OpenPostgresStorage(const std::string& url, size_t connections) {
  return std::make_unique<PostgresStorage>(url, connections);
}

}  // namespace server
