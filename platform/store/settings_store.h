#pragma once
// The persistent key-value settings store ("player prefs"): each key holds exactly one 32-bit integer,
// single-precision float or text.
//
// Kept in one SQLite file in the data folder (table `settings`: key TEXT PRIMARY KEY, type 'int' | 'float' |
// 'text', value), WAL journal with synchronous=FULL: every Set/Delete is its own transaction, committed and
// synced to disk before the call returns, so a crash or power cut right after a coin grant keeps the grant.
// Keys and values are bound as parameters, never spliced into SQL.
//
// A file SQLite cannot read (or one that is a database of something else) is moved aside as
// NAME.corrupt-YYYYMMDDTHHMMSS (universal time) and a fresh store started; Open reports this as a notice.
//
// The app owns the one store of a process; this class keeps no global state. Not thread-safe: the game
// uses it from the main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace store {

class SettingsStore {
 public:
  // Opens (or creates) the store file; a missing folder is created. Returns null only when no usable store
  // could be made (the folder cannot be created, the file is locked or not writable, ...), with *message
  // saying why. On success *message is empty, or a notice for the player when a damaged file was set aside.
  static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file, std::string* message);
  // A store that lives only as long as the object (tests, or a fallback when the file cannot be opened).
  static std::unique_ptr<SettingsStore> OpenInMemory();

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // The stored value, or `fallback` when the key is absent or holds another type.
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  // Replace whatever the key held, of any type. False when the write did not reach the disk (see lastError).
  bool SetInt(std::string_view key, std::int32_t value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  // Why the last failed call failed (a read that failed answers its fallback); empty when none has.
  const std::string& lastError() const;
  // The notice Open gave, kept so the app can show it once its screens are up.
  const std::string& openNotice() const;

  struct Impl;

 private:
  explicit SettingsStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace store
