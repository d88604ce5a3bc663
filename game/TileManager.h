#pragma once
// One tile of the game screen: where it lies in the grid, its face, whether it is free, and its
// animations (reveal, the match flight, the hint bounce).
#include "platform/core/behaviour.h"
#include "platform/core/renderers.h"

class BoardManager;

class TileManager : public eng::Behaviour {
 public:
  BoardManager* board = nullptr;
  eng::GameObject* tile = nullptr;  // the tile object this component sits on
  int _x = 0, _y = 0, _f = 0;
  int _type = 0;
  bool _moveable = false;
  bool moveToLeft = false;
  float accuracy = 0.5f;

  // The first sprite renderer of the tile: its face.
  eng::SpriteRenderer* face() const;
  void SetFace(int type, std::shared_ptr<eng::Sprite> picture);
  void SetTint(eng::Color c);

  void OnDestroy() override;  // the board forgets a tile that is gone
  void ReceiveHit();
  void Appear(float delay);
  void StartMoveAndDestroy();
  void StartHintDance();

 private:
  eng::Routine AppearRoutine(float delay);
  eng::Routine MoveAndDestroy();
  eng::Routine HintDance();
  eng::Routine Nudge();
  void EndNudge();
  eng::Vec3 nudgeHome_;
  eng::Routine MoveTo(eng::Vec3 target, float rate);
};
