#include "server/sqlite_storage.h"

#include <filesystem>

#include "server/connection_pool.h"
#include "server/migrations.h"
#include "server/sqlite_connection.h"

namespace server {

namespace {

constexpr const char* kSchemaTable =
    "CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, name TEXT NOT NULL, "
    "applied_at INTEGER NOT NULL)";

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
  if (!s.IsNull(9)) a.deliveredAt = s.Int(9);
  return a;
}

class SqliteStorage final : public Storage {
  template <class F>
  auto With(F&& work) {
    auto db = pool_.Borrow();
    try {
      return work(*db);
    } catch (...) {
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

  int Migrate() override {
    return With([&](SqliteConnection& db) {
      SqliteTransaction t(db);
      db.Exec(kSchemaTable);
      int have = Version(db);
      if (have > LatestSchemaVersion())
        throw StorageError("the database has schema version " + std::to_string(have) + ", newer than this program (" +
                           std::to_string(LatestSchemaVersion()) + ")");
      for (const Migration& m : Migrations()) {
        if (m.version <= have) continue;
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
      auto s = order == BoardOrder::MostPlayed
                   ? db.Prepare("SELECT id, played FROM boards ORDER BY played DESC, id DESC LIMIT ?1")
                   : db.Prepare("SELECT id, played FROM boards ORDER BY id DESC LIMIT ?1");
      s.Bind(1, std::int64_t{limit});
      std::vector<BoardSummary> out;
      while (s.Step()) out.push_back({s.Int(0), s.Int(1)});
      return out;
    });
  }

  std::optional<std::string> PlayBoard(std::int64_t id) override {
    return With([&](SqliteConnection& db) -> std::optional<std::string> {
      auto s = db.Prepare("UPDATE boards SET played = played + 1 WHERE id = ?1 RETURNING document");
      s.Bind(1, id);
      if (!s.Step()) return std::nullopt;
      std::string document = s.Text(0);
      s.Run();
      return document;
    });
  }

  std::optional<std::string> Thumbnail(std::int64_t id) override {
    return With([&](SqliteConnection& db) -> std::optional<std::string> {
      auto s = db.Prepare("SELECT png FROM board_thumbnails WHERE board_id = ?1");
      s.Bind(1, id);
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

  int SeedIfEmpty(const std::vector<NewBoard>& boards) override {
    return With([&](SqliteConnection& db) {
      SqliteTransaction t(db);
      auto mark = db.Prepare("INSERT INTO service_state (name, value) VALUES ('seeded', ?1) ON CONFLICT DO NOTHING");
      mark.Bind(1, std::to_string(boards.size())).Run();
      if (db.Changes() == 0) return 0;  // seeded before, whatever happened to the boards since
      auto count = db.Prepare("SELECT count(*) FROM boards");
      count.Step();
      int stored = 0;
      if (count.Int(0) == 0)
        for (const NewBoard& b : boards) {
          Insert(db, b);
          ++stored;
        }
      t.Commit();
      return stored;
    });
  }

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

  std::int64_t QueueAnswer(const SupportAnswer& a) override {
    return With([&](SqliteConnection& db) {
      auto s = db.Prepare(
          "INSERT INTO support_answers (device_id, sender, body, coins, level, no_ads, rate, created_at) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) RETURNING id");
      s.Bind(1, a.deviceId)
          .Bind(2, a.sender)
          .Bind(3, a.text)
          .Bind(4, std::int64_t{a.coins})
          .Bind(5, std::int64_t{a.level})
          .Bind(6, std::int64_t{a.noAds})
          .Bind(7, std::int64_t{a.rate})
          .Bind(8, a.createdAt);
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
      struct Back {
        SqliteConnection& db;
        ~Back() {
          try {
            db.Exec("PRAGMA synchronous=NORMAL");
          } catch (...) {
          }
        }
      } back{db};
      auto s = db.Prepare(
          "UPDATE support_answers SET delivered_at = ?2 WHERE id = (SELECT id FROM support_answers "
          "WHERE device_id = ?1 AND delivered_at IS NULL ORDER BY id LIMIT 1) "
          "RETURNING id, device_id, sender, body, coins, level, no_ads, rate, created_at, delivered_at");
      s.Bind(1, deviceId).Bind(2, at);
      if (!s.Step()) return std::nullopt;
      SupportAnswer a = ReadAnswer(s);
      s.Run();
      return a;
    });
  }

  std::vector<SupportAnswer> Answers(std::string_view deviceId) override {
    return With([&](SqliteConnection& db) {
      auto s = db.Prepare(
          "SELECT id, device_id, sender, body, coins, level, no_ads, rate, created_at, delivered_at "
          "FROM support_answers WHERE device_id = ?1 ORDER BY id");
      s.Bind(1, deviceId);
      std::vector<SupportAnswer> out;
      while (s.Step()) out.push_back(ReadAnswer(s));
      return out;
    });
  }

  bool TakeToken(std::string_view address, std::string_view action, const RateLimit& limit, double now) override {
    if (limit.burst <= 0) return true;
    const double refill = limit.burst / limit.windowSeconds;
    return With([&](SqliteConnection& db) {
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

  void ForgetIdleBuckets(double before) override {
    With([&](SqliteConnection& db) {
      db.Prepare("DELETE FROM rate_buckets WHERE updated_at < ?1").Bind(1, before).Run();
      return 0;
    });
  }

 private:
  static int Version(SqliteConnection& db) {
    auto s = db.Prepare("SELECT coalesce(max(version), 0) FROM schema_migrations");
    s.Step();
    return static_cast<int>(s.Int(0));
  }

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

  std::string path_;
  ConnectionPool<SqliteConnection> pool_;
};

}  // namespace

std::unique_ptr<Storage> OpenSqliteStorage(const std::string& path, size_t connections) {
  std::error_code ec;
  auto folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) throw StorageError("cannot make the folder " + folder.string() + ": " + ec.message());
  return std::make_unique<SqliteStorage>(path, connections);
}

}  // namespace server
