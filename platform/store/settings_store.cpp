#include "platform/store/settings_store.h"

#include <sqlite3.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/store/move_aside.h"

namespace store {
namespace {

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Resets a prepared statement when the call is over, so no read lock is held between calls and the next
// call starts with fresh bindings.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
  ~StatementUse() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* get() const { return s_; }

 private:
  sqlite3_stmt* s_;
};

constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeText = "text";

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'text')),"
    " value)";

// An empty string_view may have a null data pointer, which SQLite would bind as NULL instead of ''.
int BindText(sqlite3_stmt* s, int index, std::string_view text) {
  static constexpr char kEmpty[] = "";
  return sqlite3_bind_text64(s, index, text.empty() ? kEmpty : text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

enum class OpenOutcome { kOk, kDamaged, kFailed };

}  // namespace

struct SettingsStore::Impl {
  Db db;  // declared first: destroyed after the statements
  Statement select, upsert, exists, remove, clear;
  std::string lastError;
  std::string notice;

  void Fail(const char* what) { lastError = std::string(what) + ": " + sqlite3_errmsg(db.get()); }

  // Runs the lookup of `key`; when the row's type is `type`, `read` turns its value column into the result.
  template <class T, class Read>
  T Lookup(std::string_view key, const char* type, T fallback, Read read) {
    StatementUse use(select.get());
    sqlite3_stmt* s = use.get();
    if (BindText(s, 1, key) != SQLITE_OK) {
      Fail("could not read a setting");
      return fallback;
    }
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return fallback;
    if (rc != SQLITE_ROW) {
      Fail("could not read a setting");
      return fallback;
    }
    const auto* stored = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    if (stored == nullptr || std::strcmp(stored, type) != 0) return fallback;
    std::optional<T> value = read(s);
    return value ? std::move(*value) : fallback;
  }

  template <class BindValue>
  bool Write(std::string_view key, const char* type, BindValue bindValue) {
    StatementUse use(upsert.get());
    sqlite3_stmt* s = use.get();
    if (BindText(s, 1, key) != SQLITE_OK || BindText(s, 2, type) != SQLITE_OK || bindValue(s, 3) != SQLITE_OK) {
      Fail("could not store a setting");
      return false;
    }
    if (sqlite3_step(s) != SQLITE_DONE) {
      Fail("could not store a setting");
      return false;
    }
    return true;
  }

  // A statement with no result rows; `key`, when given, is bound to its one parameter.
  bool Run(sqlite3_stmt* statement, std::optional<std::string_view> key, const char* what) {
    StatementUse use(statement);
    if ((key && BindText(statement, 1, *key) != SQLITE_OK) || sqlite3_step(statement) != SQLITE_DONE) {
      Fail(what);
      return false;
    }
    return true;
  }
};

namespace {

// Runs one statement to completion; the first column of the first row (if any) goes to *firstValue.
int Exec(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Statement s(raw);
  if (rc != SQLITE_OK) return rc;
  bool first = true;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    if (first && firstValue) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
      *firstValue = text ? text : "";
    }
    first = false;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

OpenOutcome Prepare(sqlite3* db, const char* sql, Statement* out) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out->reset(raw);
  if (rc == SQLITE_OK) return OpenOutcome::kOk;
  // Our own statements fail to prepare only on a database that holds some other "settings" table.
  return (rc & 0xff) == SQLITE_ERROR || IsDamage(rc) ? OpenOutcome::kDamaged : OpenOutcome::kFailed;
}

// Opens `name` (a file path, or ":memory:"), checks it and prepares the statements.
OpenOutcome TryOpen(const std::string& name, bool inMemory, std::unique_ptr<SettingsStore::Impl>* out,
                    std::string* why) {
  auto impl = std::make_unique<SettingsStore::Impl>();
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  impl->db.reset(raw);
  if (rc != SQLITE_OK) {
    *why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    return OpenOutcome::kFailed;
  }
  sqlite3* db = impl->db.get();
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 1000);  // a second copy of the game on the same folder: wait briefly, then fail
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);

  auto failed = [&](int code) {
    *why = sqlite3_errmsg(db);
    return IsDamage(code) ? OpenOutcome::kDamaged : OpenOutcome::kFailed;
  };
  if (!inMemory) {
    // Checks first, writes after: a file that turns out not to be ours is set aside unchanged.
    std::string check;
    if ((rc = Exec(db, "PRAGMA quick_check", &check)) != SQLITE_OK) return failed(rc);
    if (check != "ok") {
      *why = "integrity check: " + check;
      return OpenOutcome::kDamaged;
    }
    // SQLite quietly falls back to reading only when the file is write-protected; every Set would then fail.
    if (sqlite3_db_readonly(db, "main") == 1) {
      *why = "the file is read-only";
      return OpenOutcome::kFailed;
    }
    std::string tables;
    if ((rc = Exec(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'settings'", &tables)) != SQLITE_OK) {
      return failed(rc);
    }
    if (tables != "0") {
      Statement probe;
      if (Prepare(db, "SELECT key, type, value FROM settings", &probe) != OpenOutcome::kOk) {
        *why = std::string("not a settings store: ") + sqlite3_errmsg(db);
        return OpenOutcome::kDamaged;
      }
    }
    std::string mode;
    if ((rc = Exec(db, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return failed(rc);
    if (mode != "wal") {
      *why = "the settings file cannot use a write-ahead journal (" + mode + ")";
      return OpenOutcome::kFailed;
    }
    // In WAL mode only FULL syncs the journal at every commit; NORMAL may lose the last writes on power loss.
    if ((rc = Exec(db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return failed(rc);
  }
  if ((rc = Exec(db, kCreateTable)) != SQLITE_OK) return failed(rc);

  const std::pair<const char*, Statement*> statements[] = {
      {"SELECT type, value FROM settings WHERE key = ?1", &impl->select},
      {"INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
       " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
       &impl->upsert},
      {"SELECT 1 FROM settings WHERE key = ?1", &impl->exists},
      {"DELETE FROM settings WHERE key = ?1", &impl->remove},
      {"DELETE FROM settings", &impl->clear},
  };
  for (const auto& [sql, statement] : statements) {
    const OpenOutcome outcome = Prepare(db, sql, statement);
    if (outcome != OpenOutcome::kOk) {
      *why = std::string("not a settings store: ") + sqlite3_errmsg(db);
      return outcome;
    }
  }
  *out = std::move(impl);
  return OpenOutcome::kOk;
}

// A write-ahead journal left beside a damaged file belongs to it, never to the fresh store.
void MoveJournalsAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
  std::error_code ec;
  const std::filesystem::path wal = file.string() + "-wal";
  if (std::filesystem::exists(wal, ec)) std::filesystem::rename(wal, aside.string() + "-wal", ec);
  std::filesystem::remove(file.string() + "-shm", ec);
}

}  // namespace

SettingsStore::SettingsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SettingsStore::~SettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& file, std::string* message) {
  std::string unused;
  std::string& msg = message ? *message : unused;
  msg.clear();

  std::error_code ec;
  // Absolute, so that no file name can be taken for one of SQLite's special names (":memory:").
  const std::filesystem::path path = std::filesystem::absolute(file, ec);
  if (ec || !path.has_filename()) {
    msg = "the settings file name " + file.string() + " is not usable";
    return nullptr;
  }
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    msg = "could not create the folder " + path.parent_path().string() + ": " + ec.message();
    return nullptr;
  }

  std::unique_ptr<Impl> impl;
  std::string why;
  const OpenOutcome outcome = TryOpen(path.string(), false, &impl, &why);
  if (outcome == OpenOutcome::kOk) return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(impl)));
  if (outcome == OpenOutcome::kFailed) {
    msg = "could not open the settings file " + path.string() + ": " + why;
    return nullptr;
  }

  impl.reset();  // SQLite must let go of the damaged file before it is renamed
  std::string moveError;
  const auto aside = MoveFileAside(path, std::chrono::system_clock::now(), &moveError);
  if (!aside) {
    msg = "the settings file " + path.string() + " is damaged (" + why + ") and " + moveError;
    return nullptr;
  }
  MoveJournalsAside(path, *aside);
  if (TryOpen(path.string(), false, &impl, &why) != OpenOutcome::kOk) {
    msg = "could not start a new settings file " + path.string() + ": " + why;
    return nullptr;
  }
  impl->notice = "The settings file could not be read and was set aside as " + aside->filename().string() +
                 "; settings start again from their defaults.";
  msg = impl->notice;
  return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(impl)));
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
  std::unique_ptr<Impl> impl;
  std::string why;
  if (TryOpen(":memory:", true, &impl, &why) != OpenOutcome::kOk) return nullptr;
  return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(impl)));
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t fallback) const {
  return impl_->Lookup(key, kTypeInt, fallback, [](sqlite3_stmt* s) -> std::optional<std::int32_t> {
    if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 v = sqlite3_column_int64(s, 1);
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;  // not a value this store writes
    }
    return static_cast<std::int32_t>(v);
  });
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  return impl_->Lookup(key, kTypeFloat, fallback, [](sqlite3_stmt* s) -> std::optional<float> {
    switch (sqlite3_column_type(s, 1)) {
      case SQLITE_NULL:  // SQLite keeps a NaN as NULL
        return std::numeric_limits<float>::quiet_NaN();
      case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(s, 1);
        if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return std::nullopt;  // no float could have made it
        return static_cast<float>(v);
      }
      default:
        return std::nullopt;
    }
  });
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  return impl_->Lookup(key, kTypeText, std::string(fallback), [](sqlite3_stmt* s) -> std::optional<std::string> {
    if (sqlite3_column_type(s, 1) != SQLITE_TEXT) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    const int size = sqlite3_column_bytes(s, 1);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
  });
}

bool SettingsStore::SetInt(std::string_view key, std::int32_t value) {
  return impl_->Write(key, kTypeInt, [value](sqlite3_stmt* s, int i) { return sqlite3_bind_int64(s, i, value); });
}

bool SettingsStore::SetFloat(std::string_view key, float value) {
  // A float widens to double without loss, so it reads back bit for bit.
  return impl_->Write(key, kTypeFloat,
                      [value](sqlite3_stmt* s, int i) { return sqlite3_bind_double(s, i, static_cast<double>(value)); });
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
  return impl_->Write(key, kTypeText, [value](sqlite3_stmt* s, int i) { return BindText(s, i, value); });
}

bool SettingsStore::HasKey(std::string_view key) const {
  StatementUse use(impl_->exists.get());
  if (BindText(use.get(), 1, key) != SQLITE_OK) {
    impl_->Fail("could not read a setting");
    return false;
  }
  const int rc = sqlite3_step(use.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) impl_->Fail("could not read a setting");
  return rc == SQLITE_ROW;
}

bool SettingsStore::DeleteKey(std::string_view key) {
  return impl_->Run(impl_->remove.get(), key, "could not delete a setting");
}

bool SettingsStore::DeleteAll() { return impl_->Run(impl_->clear.get(), std::nullopt, "could not delete the settings"); }

const std::string& SettingsStore::lastError() const { return impl_->lastError; }
const std::string& SettingsStore::openNotice() const { return impl_->notice; }

}  // namespace store
