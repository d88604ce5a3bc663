#pragma once
// Records a finished board in the player data file and the settings store, and reads the balance
// when the game screen opens.
#include "platform/core/behaviour.h"

class BoardManager;

class SaveGame : public eng::Behaviour {
 public:
  BoardManager* board = nullptr;
  void LoadInitialPlayerData();
  void LoadAndSave();
};
