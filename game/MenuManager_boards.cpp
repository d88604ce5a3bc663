// The own-boards and community panels as far as the menu goes so far: their notices and the way
// in. The lists themselves come with the editor's boards and the community service.
#include "game/GameServices.h"
#include "game/Languages_Menu.h"
#include "game/LevelSelection.h"
#include "game/MenuManager.h"

using namespace eng;

void MenuManager::LoadEditorData() {
  editor_loaded = true;
  // The player's boards are the files 0, 1, 2, ... up to the first missing one.
  int n = 0;
  while (n < 100000 && DataDir(engine()).Exists("/mymahjong_" + std::to_string(n) + ".json")) ++n;
  if (nothing_yet) nothing_yet->SetActive(n == 0);
  LevelSelection::mymahjong = n;
}

void MenuManager::CreateNewMahjong() {
  if (engine().HasScene("editor")) engine().LoadScene("editor");
}

void MenuManager::ChoseCommunityCat(const std::string&) {
  // Without the list service every category reads as offline.
  if (!messageCom) return;
  messageCom->text = lang ? lang->appear_offline : "You appear to be offline. Please try again later...";
  messageCom->gameObject()->SetActive(true);
}
