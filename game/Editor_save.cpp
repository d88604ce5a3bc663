// The board file: read onto the grid when the editor opens, written from it when the editor is left.
// A file that cannot be read as a board is never written over: a save into it keeps a copy aside
// first, and it keeps its number, so the boards after it stay listed.
#include <chrono>

#include "game/Editor.h"
#include "game/GameServices.h"
#include "game/Languages_Editor.h"
#include "game/LevelSelection.h"
#include "game/rules/edited_board.h"
#include "platform/doc/stored_document.h"
#include "platform/store/move_aside.h"

using namespace eng;

void Editor::LoadBoard(const std::string& filename) {
  auto bytes = DataDir(engine()).ReadAll(filename);
  auto decoded = doc::DecodeStored(bytes.value_or(""));
  if (!bytes || !decoded.ok() || !decoded.value.is_object()) {
    // Shown as an empty board; the file stays as it is.
    damagedFile_ = true;
    ShowError(lang ? lang->board_unreadable : "This board could not be read.");
    return;
  }
  for (const GridPos& o : EditedBoardTiles(decoded.value, grid_)) CreateTileAt(o.f, o.c, o.r);
  _Total = grid_.TileCount();
}

bool Editor::KeepCopyAside(const std::string& name, const std::string& bytes) {
  const auto& data = DataDir(engine());
  auto when = std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(engine().clock().Now())));
  std::string copy = name + store::CorruptSuffix(when);
  for (int n = 2; data.Exists(copy); ++n) copy = name + store::CorruptSuffix(when) + "-" + std::to_string(n);
  return data.WriteAll(copy, bytes);
}

Editor::SaveResult Editor::SaveGame() {
  if (!EditedBoardDocument(grid_, nullptr)) {
    // A board with nothing to play is never written: a new board left empty does not appear in
    // the list, and an earlier save of this one stays as it was.
    QuitEditor();
    return SaveResult::Empty;
  }
  const auto& data = DataDir(engine());
  std::string name = BoardFile(mymahjong);
  std::optional<nlohmann::ordered_json> existing;
  if (auto bytes = data.ReadAll(name)) {
    auto decoded = doc::DecodeStored(*bytes);
    if (decoded.ok() && decoded.value.is_object()) existing = std::move(decoded.value);
    else if (!KeepCopyAside(name, *bytes)) return SaveResult::Failed;
  } else if (data.Exists(name)) {
    return SaveResult::Failed;  // there but unreadable: it cannot be kept aside, so it is not replaced
  }
  auto doc = EditedBoardDocument(grid_, existing ? &*existing : nullptr);
  auto encoded = doc::EncodeStored(doc.value_or(nlohmann::ordered_json::object()));
  if (!doc || !encoded.ok() || !data.WriteAll(name, encoded.bytes)) return SaveResult::Failed;
  damagedFile_ = false;
  if (message && lang) message->text = lang->saving_str;
  return SaveResult::Saved;
}

void Editor::QuitEditor() {
  LevelSelection::center_menu_on_editor = true;
  LoadNextScene(Build(engine()).menuScene());
}
