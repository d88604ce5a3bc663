// The own-boards panel: the list of the player's boards, built from their files 0, 1, 2, ... up to
// the first missing number, each with its thumbnail and its Edit and Play buttons, and the way to a
// new board.
#include "game/GameServices.h"
#include "game/Languages_Menu.h"
#include "game/LevelSelection.h"
#include "game/MenuManager.h"
#include "platform/doc/stored_document.h"
#include "platform/res/picture_codec.h"

using namespace eng;

namespace {

std::string BoardFile(int n) { return "/mymahjong_" + std::to_string(n) + ".json"; }
std::string ThumbnailFile(int n) { return "/thumbnail_" + std::to_string(n) + ".png"; }

// The elements of a kind in an entry, hidden ones counted, in hierarchy order.
template <class T>
std::vector<T*> InEntry(GameObject* entry) {
  return entry->GetComponentsInChildren<T>(true);
}

// The visible ones only, as the entry template stands.
template <class T>
std::vector<T*> VisibleInEntry(GameObject* entry) {
  std::vector<T*> out;
  for (T* c : InEntry<T>(entry))
    if (c->gameObject()->activeSelf()) out.push_back(c);
  return out;
}

}  // namespace

bool MenuManager::MyBoardDamaged(int n) const {
  auto bytes = DataDir(engine()).ReadAll(BoardFile(n));
  if (!bytes) return DataDir(engine()).Exists(BoardFile(n));
  auto decoded = doc::DecodeStored(*bytes);
  return !decoded.ok() || !decoded.value.is_object();
}

void MenuManager::LoadEditorData() {
  editor_loaded = true;
  // The entries of an earlier build are not destroyed: a build happens once per menu visit.
  ListOfMyBoards.clear();
  const auto& data = DataDir(engine());
  int n = 0;
  for (; n < 100000 && data.Exists(BoardFile(n)); ++n) {
    GameObject* entry = MyMahjongEntry && ListOfMahjongs ? engine().Instantiate(MyMahjongEntry, &ListOfMahjongs->transform())
                                                         : nullptr;
    if (!entry) continue;
    ListOfMyBoards.push_back(entry);
    if (auto* r = entry->rectTransform()) r->anchoredPosition = {0, -my_board_step * n - 10};

    // The labels in order: preview, edit, play, publish.
    auto labels = InEntry<Text>(entry);
    const std::string texts[] = {lang ? lang->preview : "Preview unavailable", lang ? lang->edit : "Edit",
                                 lang ? lang->play : "Play", lang ? lang->publish : "Publish"};
    for (size_t i = 0; i < labels.size() && i < 4; ++i) labels[i]->text = texts[i];
    if (lang && labels.size() >= 4)
      lang->ApplyLayoutToEntry({{"preview", labels[0]}, {"edit", labels[1]}, {"play", labels[2]}, {"publish", labels[3]}});

    // The thumbnail, shown whole; without one, the label stays instead.
    auto pictures = VisibleInEntry<Image>(entry);
    std::shared_ptr<Picture> thumbnail;
    if (auto bytes = data.ReadAll(ThumbnailFile(n))) thumbnail = DecodePicture(*bytes);
    bool damaged = MyBoardDamaged(n);
    if (pictures.size() >= 3) {
      if (thumbnail && !damaged) {
        pictures[2]->sprite = Sprite::Of(thumbnail, "thumbnail_" + std::to_string(n));
        pictures[2]->preserveAspect = true;
        if (!labels.empty()) labels[0]->gameObject()->SetActive(false);
      } else {
        pictures[2]->gameObject()->SetActive(false);
        pictures[1]->gameObject()->SetActive(false);
      }
    }
    // A board that cannot be read keeps its number and its place; its entry says so.
    if (damaged && !labels.empty() && lang) labels[0]->text = lang->damaged_board;

    // Edit and Play, named after their handlers and the board's number; Publish hidden.
    auto buttons = VisibleInEntry<Button>(entry);
    if (buttons.size() >= 2) {
      buttons[0]->SetListener([this, n] { EditMahjong(n); });
      buttons[0]->gameObject()->name = "EditMahjong_" + std::to_string(n);
      buttons[1]->SetListener([this, n] { PlayMyMahjong(n); });
      buttons[1]->gameObject()->name = "PlayMyMahjong_" + std::to_string(n);
    }
    if (buttons.size() >= 3) buttons[2]->gameObject()->SetActive(false);
  }
  if (ListOfMahjongs && n > 0)
    if (auto* r = ListOfMahjongs->rectTransform()) r->sizeDelta = {my_board_list_width, n * my_board_step + 10};
  if (nothing_yet) nothing_yet->SetActive(n == 0);
  // The number a new board will take.
  LevelSelection::mymahjong = n;
}

void MenuManager::CreateNewMahjong() {
  if (engine().HasScene("editor")) engine().LoadScene("editor");
}

// A board whose file cannot be read is neither edited nor played: a notice says so instead.
static bool Refused(MenuManager& m, int game_id) {
  if (!m.MyBoardDamaged(game_id)) return false;
  m.ShowNotice(m.lang ? m.lang->damaged_board : "This board could not be read.");
  return true;
}

void MenuManager::EditMahjong(int game_id) {
  if (Refused(*this, game_id)) return;
  LevelSelection::mymahjong = game_id;
  if (engine().HasScene("editor")) engine().LoadScene("editor");
}

void MenuManager::PlayMyMahjong(int game_id) {
  if (Refused(*this, game_id)) return;
  LevelSelection::ForEditedBoard(game_id);
  engine().LoadScene(Build(engine()).gameScene());
}
