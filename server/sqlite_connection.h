#pragma once
// One SQLite connection with its prepared statements kept, and a statement helper that binds parameters by
// position. Statements are only ever made from fixed texts; every value goes in through a bind.
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class SqliteConnection;

class SqliteStatement {
 public:
  SqliteStatement(SqliteConnection& db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  ~SqliteStatement() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  SqliteStatement& Bind(int index, std::int64_t value);
  SqliteStatement& Bind(int index, double value);
  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& BindBlob(int index, std::string_view bytes);

  // Advances to the next row; false when there is none. Throws StorageError on failure.
  bool Step();
  // Runs a statement that gives no rows.
  void Run();

  std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  double Real(int column) const { return sqlite3_column_double(stmt_, column); }
  bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
  std::string Text(int column) const;
  std::string Blob(int column) const;

 private:
  SqliteConnection& db_;
  sqlite3_stmt* stmt_;
};

class SqliteConnection {
 public:
  // Opens (creating when missing) the database file in WAL mode. Throws StorageError.
  explicit SqliteConnection(const std::string& path);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // The statement for this fixed text, prepared on first use and kept.
  SqliteStatement Prepare(const char* sql);
  // Runs fixed statements without parameters (schema steps, BEGIN, COMMIT).
  void Exec(const char* sql);
  std::int64_t Changes() const { return sqlite3_changes64(db_); }
  [[noreturn]] void Fail(std::string_view what) const;

 private:
  sqlite3* db_ = nullptr;
  std::map<const char*, sqlite3_stmt*> statements_;
};

// BEGIN IMMEDIATE ... COMMIT, rolled back when left without Commit (an exception on the way).
class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteConnection& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }
  ~SqliteTransaction() {
    if (!done_) Rollback();
  }
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;
  void Commit() {
    db_.Exec("COMMIT");
    done_ = true;
  }

 private:
  void Rollback() noexcept {
    try {
      db_.Exec("ROLLBACK");
    } catch (...) {
      // The connection is unusable then; the pool drops it when the caller marks it broken.
    }
  }
  SqliteConnection& db_;
  bool done_ = false;
};

}  // namespace server
