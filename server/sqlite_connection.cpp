#include "server/sqlite_connection.h"

#include <climits>

#include "server/storage.h"

namespace server {

namespace {

int Size(std::string_view s) {
  if (s.size() > static_cast<size_t>(INT_MAX)) throw StorageError("value too large for the database");
  return static_cast<int>(s.size());
}

}  // namespace

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) db_.Fail("bind");
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
  if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) db_.Fail("bind");
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  if (sqlite3_bind_text(stmt_, index, text.data(), Size(text), SQLITE_TRANSIENT) != SQLITE_OK) db_.Fail("bind");
  return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::string_view bytes) {
  if (sqlite3_bind_blob(stmt_, index, bytes.data(), Size(bytes), SQLITE_TRANSIENT) != SQLITE_OK) db_.Fail("bind");
  return *this;
}

bool SqliteStatement::Step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  db_.Fail("query");
}

void SqliteStatement::Run() {
  while (Step()) {
  }
}

std::string SqliteStatement::Text(int column) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

std::string SqliteStatement::Blob(int column) const {
  const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

SqliteConnection::SqliteConnection(const std::string& path) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw StorageError("cannot open " + path + ": " + why);
  }
  sqlite3_extended_result_codes(db_, 1);
  // Writers queue behind each other instead of failing at once; readers never wait in WAL mode.
  sqlite3_busy_timeout(db_, 10'000);
  try {
    Exec("PRAGMA journal_mode=WAL");
    // WAL with NORMAL syncs: the database stays whole through a crash or a power cut, which may only take back
    // the last commits before it. What must never be taken back (an answer marked delivered, so that its coins
    // are granted once) is committed with a full sync (SqliteStorage::DeliverNextAnswer).
    Exec("PRAGMA synchronous=NORMAL");
    Exec("PRAGMA foreign_keys=ON");
  } catch (...) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

SqliteConnection::~SqliteConnection() {
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

SqliteStatement SqliteConnection::Prepare(const char* sql) {
  auto it = statements_.find(sql);
  if (it == statements_.end()) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) Fail("prepare");
    it = statements_.emplace(sql, stmt).first;
  }
  return SqliteStatement(*this, it->second);
}

void SqliteConnection::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string why = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw StorageError("SQLite: " + why);
  }
}

void SqliteConnection::Fail(std::string_view what) const {
  throw StorageError("SQLite " + std::string(what) + ": " + sqlite3_errmsg(db_));
}

}  // namespace server
