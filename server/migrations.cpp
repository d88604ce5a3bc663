/*
 * Holds the database schema as a list of steps, each a pair of SQL scripts that build the same
 * tables and indexes in SQLite and in PostgreSQL. The two differ in types and key generation:
 * 64-bit columns are BIGINT for PostgreSQL but plain INTEGER for SQLite, whose integers hold 64
 * bits anyway, and row ids come from AUTOINCREMENT or an identity column. Later steps may build on
 * earlier ones, as the staff step alters support_answers from the support step. Migrations hands
 * out the ordered list, and LatestSchemaVersion reads its last entry.
 */
#include "server/migrations.h"

namespace server {

namespace {

// Boards and their pictures. The picture has a table of its own so that listing boards never reads picture
// bytes.
constexpr Migration kBoards{1, "boards",
                            R"sql(
CREATE TABLE boards (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  document TEXT NOT NULL,
  tiles INTEGER NOT NULL,
  played INTEGER NOT NULL DEFAULT 0,
  origin TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE INDEX boards_by_played ON boards (played DESC, id DESC);
CREATE TABLE board_thumbnails (
  board_id INTEGER PRIMARY KEY REFERENCES boards (id) ON DELETE CASCADE,
  png BLOB NOT NULL
);
)sql",
                            R"sql(
CREATE TABLE boards (
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  document TEXT NOT NULL,
  tiles INTEGER NOT NULL,
  played BIGINT NOT NULL DEFAULT 0,
  origin TEXT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE INDEX boards_by_played ON boards (played DESC, id DESC);
CREATE TABLE board_thumbnails (
  board_id BIGINT PRIMARY KEY REFERENCES boards (id) ON DELETE CASCADE,
  png BYTEA NOT NULL
);
)sql"};

// Support threads: what players wrote, and the answers queued for them.
constexpr Migration kSupport{2, "support threads",
                             R"sql(
CREATE TABLE support_messages (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  device_id TEXT NOT NULL,
  body TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE INDEX support_messages_by_device ON support_messages (device_id, id);
CREATE TABLE support_answers (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  device_id TEXT NOT NULL,
  sender TEXT NOT NULL,
  body TEXT NOT NULL,
  coins INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0),
  level INTEGER NOT NULL DEFAULT 0 CHECK (level >= 0),
  no_ads INTEGER NOT NULL DEFAULT 0,
  rate INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL,
  delivered_at INTEGER
);
CREATE INDEX support_answers_waiting ON support_answers (device_id, id) WHERE delivered_at IS NULL;
)sql",
                             R"sql(
CREATE TABLE support_messages (
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  device_id TEXT NOT NULL,
  body TEXT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE INDEX support_messages_by_device ON support_messages (device_id, id);
CREATE TABLE support_answers (
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  device_id TEXT NOT NULL,
  sender TEXT NOT NULL,
  body TEXT NOT NULL,
  coins INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0),
  level INTEGER NOT NULL DEFAULT 0 CHECK (level >= 0),
  no_ads INTEGER NOT NULL DEFAULT 0,
  rate INTEGER NOT NULL DEFAULT 0,
  created_at BIGINT NOT NULL,
  delivered_at BIGINT
);
CREATE INDEX support_answers_waiting ON support_answers (device_id, id) WHERE delivered_at IS NULL;
)sql"};

// Request buckets per address (shared by every process) and the service's own markers (seeded or not).
constexpr Migration kLimits{3, "request limits and service state",
                            R"sql(
CREATE TABLE rate_buckets (
  address TEXT NOT NULL,
  action TEXT NOT NULL,
  tokens REAL NOT NULL,
  updated_at REAL NOT NULL,
  PRIMARY KEY (address, action)
);
CREATE TABLE service_state (
  name TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
)sql",
                            R"sql(
CREATE TABLE rate_buckets (
  address TEXT NOT NULL,
  action TEXT NOT NULL,
  tokens DOUBLE PRECISION NOT NULL,
  updated_at DOUBLE PRECISION NOT NULL,
  PRIMARY KEY (address, action)
);
CREATE TABLE service_state (
  name TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
)sql"};


// The staff console: accounts, their sessions, runs of wrong passwords, and which account wrote an answer and
// which messages it replies to (earlier answers reply to the messages that came before them).
constexpr Migration kStaff{4, "staff console",
                           R"sql(
CREATE TABLE staff_accounts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE staff_sessions (
  token_digest TEXT PRIMARY KEY,
  staff_id INTEGER NOT NULL REFERENCES staff_accounts (id) ON DELETE CASCADE,
  csrf_token TEXT NOT NULL,
  created_at INTEGER NOT NULL,
  expires_at INTEGER NOT NULL
);
CREATE INDEX staff_sessions_by_expiry ON staff_sessions (expires_at);
CREATE INDEX staff_sessions_by_account ON staff_sessions (staff_id);
CREATE TABLE sign_in_failures (
  subject TEXT PRIMARY KEY,
  failures INTEGER NOT NULL,
  last_at REAL NOT NULL
);
ALTER TABLE support_answers ADD COLUMN staff_account TEXT NOT NULL DEFAULT '';
ALTER TABLE support_answers ADD COLUMN answers_through INTEGER NOT NULL DEFAULT 0;
UPDATE support_answers SET answers_through = coalesce((SELECT max(m.id) FROM support_messages m
  WHERE m.device_id = support_answers.device_id AND m.created_at <= support_answers.created_at), 0);
CREATE INDEX support_answers_by_device_through ON support_answers (device_id, answers_through);
CREATE INDEX support_answers_granting ON support_answers (id) WHERE coins > 0 OR level > 0 OR no_ads <> 0 OR rate <> 0;
)sql",
                           R"sql(
CREATE TABLE staff_accounts (
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE TABLE staff_sessions (
  token_digest TEXT PRIMARY KEY,
  staff_id BIGINT NOT NULL REFERENCES staff_accounts (id) ON DELETE CASCADE,
  csrf_token TEXT NOT NULL,
  created_at BIGINT NOT NULL,
  expires_at BIGINT NOT NULL
);
CREATE INDEX staff_sessions_by_expiry ON staff_sessions (expires_at);
CREATE INDEX staff_sessions_by_account ON staff_sessions (staff_id);
CREATE TABLE sign_in_failures (
  subject TEXT PRIMARY KEY,
  failures INTEGER NOT NULL,
  last_at DOUBLE PRECISION NOT NULL
);
ALTER TABLE support_answers ADD COLUMN staff_account TEXT NOT NULL DEFAULT '';
ALTER TABLE support_answers ADD COLUMN answers_through BIGINT NOT NULL DEFAULT 0;
UPDATE support_answers SET answers_through = coalesce((SELECT max(m.id) FROM support_messages m
  WHERE m.device_id = support_answers.device_id AND m.created_at <= support_answers.created_at), 0);
CREATE INDEX support_answers_by_device_through ON support_answers (device_id, answers_through);
CREATE INDEX support_answers_granting ON support_answers (id) WHERE coins > 0 OR level > 0 OR no_ads <> 0 OR rate <> 0;
)sql"};

}  // namespace

// The list is built on the first call, which the language makes thread-safe, and then lives as
// long as the program, so callers may keep the reference. Its scripts leave some rules to the code
// that uses the tables. SQLite acts on ON DELETE CASCADE only on a connection with foreign_keys
// switched on. PostgreSQL refuses an explicit id in a GENERATED ALWAYS column unless the insert
// overrides it. A NULL delivered_at marks an answer as waiting, and the partial index
// support_answers_waiting holds just those rows, so delivered answers drop out of it.
const std::vector<Migration>& Migrations() {
  // Order matters: kStaff adds columns to the table kSupport makes and fills answers_through from
  // existing rows. For an old answer it takes the highest message id of the same device written no
  // later than the answer. With messages 3, 5 and 8 at times 100, 200 and 300, an answer at 250
  // gets 5; one at 50 finds none, so max gives NULL and coalesce turns it into 0, as the column is
  // NOT NULL. Both new columns need their defaults too, because rows already there must get a
  // value at once.
  static const std::vector<Migration> all{kBoards, kSupport, kLimits, kStaff};
  return all;
}

// Right only while the highest version stands last and the list is not empty, since back() on an
// empty vector is undefined; with the four steps above it gives 4. A step appended to the vector
// moves this number without any change here.
int LatestSchemaVersion() { return Migrations().back().version; }

}  // namespace server
