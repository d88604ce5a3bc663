/*
 * Turns a planned run into JSON files on disk. WriteLevels makes the folder, writes the level
 * files through WriteFile, then the structure document that lists them, and last removes level
 * files the run did not produce. That order matters: the structure document is replaced after the
 * files it names exist, and a failed write returns before any old level is removed.
 */
#include "tools/levelgen/level_files.h"

#include <fstream>
#include <regex>
#include <set>

namespace levelgen {

namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string* error) {
  // Written beside the target and renamed over it, so that an interrupted run leaves whole files.
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    // Binary mode keeps "\n" a single byte on every platform, and truncation discards a leftover
    // temporary file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Buffered text may fail only when it reaches the disk, so it is flushed before the stream
    // state is tested. The enclosing block then closes the file ahead of the rename, which Windows
    // needs.
    out.flush();
    if (!out) {
      *error = "cannot write " + temporary.string();
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    *error = "cannot rename " + temporary.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace

std::string LevelFileText(const Shape& shape) {
  const nlohmann::ordered_json doc = shape.ToDocument();
  std::string text = "{\"width\":" + doc["width"].dump() + ",\"height\":" + doc["height"].dump() +
                     ",\"floors\":" + doc["floors"].dump() + ",\"total\":" + doc["total"].dump() + ",\n\"data\":[\n";
  const auto& data = doc["data"];
  for (size_t f = 0; f < data.size(); ++f) {
    text += data[f].dump();
    text += f + 1 < data.size() ? ",\n" : "\n";
  }
  text += "],\n\"items\":" + doc["items"].dump() + "}\n";
  return text;
}

std::string StructureText(const LevelRun& run) {
  nlohmann::ordered_json doc;
  doc["count"] = run.levels.size();
  auto ids = nlohmann::ordered_json::array();
  // Position in this array is the level number. With tutorial file 305 it begins 305, 1, 2.
  for (const Level& level : run.levels) ids.push_back(level.file);
  doc["ids"] = ids;
  return doc.dump() + "\n";
}

bool WriteLevels(const LevelRun& run, const std::filesystem::path& folder, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    *error = "cannot create " + folder.string() + ": " + ec.message();
    return false;
  }
  std::set<std::string> written;
  for (const Level& level : run.levels) {
    const std::string name = "level_" + std::to_string(level.file) + ".json";
    if (!WriteFile(folder / name, LevelFileText(level.layout.shape), error)) return false;
    written.insert(name);
  }
  if (!WriteFile(folder / "level_structure.json", StructureText(run), error)) return false;
  // Files of an earlier, longer run would otherwise linger and ship.
  static const std::regex level_name(R"(level_[0-9]+\.json)");
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // The whole name must match, so level_structure.json is spared. Going from 500 levels to 100
    // with tutorial file 305 keeps files 1 to 99 and 305, and removes the rest.
    if (std::regex_match(name, level_name) && !written.count(name)) std::filesystem::remove(entry.path(), ec);
  }
  return true;
}

}  // namespace levelgen
