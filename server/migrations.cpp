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

}  // namespace

const std::vector<Migration>& Migrations() {
  static const std::vector<Migration> all{kBoards, kSupport, kLimits};
  return all;
}

int LatestSchemaVersion() { return Migrations().back().version; }

}  // namespace server
