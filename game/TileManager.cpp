/*
 * Runs a tile's taps and animations as coroutines that move its transform or hide its face. A tap
 * either selects the tile on the board or nudges it in place. The flight and the hint dance both
 * take their path from the tile's current position, so a running nudge is ended first.
 */
#include "game/TileManager.h"

#include "game/BoardManager.h"
#include "platform/core/engine.h"
#include "platform/core/physics.h"

using namespace eng;

SpriteRenderer* TileManager::face() const { return tile ? tile->GetComponentInChildren<SpriteRenderer>(true) : nullptr; }

// A null picture leaves the old sprite in place, but the type changes all the same.
void TileManager::SetFace(int type, std::shared_ptr<Sprite> picture) {
  _type = type;
  if (auto* r = face(); r && picture) r->sprite = std::move(picture);
}

void TileManager::SetTint(Color c) {
  if (auto* r = face()) r->color = c;
}

void TileManager::OnDestroy() {
  // The cell is cleared only while it still points to this tile; another tile stored there since
  // is left alone.
  if (board && board->InGrid(_f, _x, _y) && board->tiles_array(_f, _x, _y) == this) board->tiles_array(_f, _x, _y) = nullptr;
}

void TileManager::ReceiveHit() {
  if (_moveable) {
    board->Select(_f, _x, _y, _type);
  } else if (!IsCoroutineRunning("Nudge")) {
    // A blocked tile changes nothing and makes no sound, but the finger sees it was felt.
    StartCoroutine(Nudge(), "Nudge");
  }
}

Routine TileManager::Nudge() {
  Transform& t = tile->transform();
  // The home position is also kept in a member, because EndNudge needs it after the coroutine and
  // its locals are gone.
  Vec3 start = nudgeHome_ = t.localPosition();
  static const float offsets[] = {0.25f, -0.25f, 0.18f, -0.18f, 0.08f, 0};
  for (float dx : offsets) {
    // Each offset counts from start, not from the previous step, so the shifts do not add up.
    t.setLocalPosition(start + Vec3{dx, 0, 0});
    co_await NextFixedStep();
  }
  t.setLocalPosition(start);
}

void TileManager::Appear(float delay) {
  // A tile asked to appear twice (the tutorial deal, then the reveal) shows at the earlier time.
  StartCoroutine(AppearRoutine(delay), "Appear");
}

Routine TileManager::AppearRoutine(float delay) {
  if (auto* r = face()) r->enabled = false;
  co_await WaitSeconds(delay + 0.2f);
  if (auto* r = face()) r->enabled = true;
}

// Without this, a flight or dance begun in mid-nudge would start up to 0.25 off, and the dance
// would leave the tile there.
void TileManager::EndNudge() {
  if (!IsCoroutineRunning("Nudge")) return;
  StopCoroutine("Nudge");
  tile->transform().setLocalPosition(nudgeHome_);
}

void TileManager::StartMoveAndDestroy() {
  EndNudge();
  StartCoroutine(MoveAndDestroy(), "MoveAndDestroy");
}
void TileManager::StartHintDance() {
  EndNudge();
  StartCoroutine(HintDance(), "HintDance");
}

// Covers a share of the remaining distance each step, so the tile slows as it nears the target.
// With rate * dt = 0.16, a distance of 10 becomes 8.4, then about 7.06. It ends within accuracy of
// the target, not exactly on it.
Routine TileManager::MoveTo(Vec3 target, float rate) {
  Transform& t = tile->transform();
  while (Vec3::Distance(t.position(), target) > accuracy) {
    float dt = engine().time().deltaTime();
    // The clamp to 1 keeps a long frame from carrying the tile past its target.
    t.setPosition(t.position() + (target - t.position()) * Clamp(rate * dt, 0.0f, 1.0f));
    co_await NextFixedStep();
  }
}

Routine TileManager::MoveAndDestroy() {
  _moveable = false;
  // A tile on its way off the board no longer takes taps, so the tiles it passes over can be picked.
  if (auto* box = tile->GetComponent<BoxCollider>()) box->enabled = false;
  const float speed = 8;
  co_await MoveTo(tile->transform().position() + Vec3{3, 20, 5}, speed);
  co_await WaitSeconds(0.2);
  Vec3 flight = tile->transform().position() + Vec3{moveToLeft ? -100.0f : 100.0f, 0, 0};
  co_await MoveTo(flight, speed * 0.5f);
  engine().Destroy(tile);
}

Routine TileManager::HintDance() {
  Vec3 start = tile->transform().position();
  const float speed = 8;
  co_await MoveTo(start + Vec3{3, 20, 5}, speed);
  co_await MoveTo(start, speed);
  // MoveTo stops short, so the tile is put exactly home; otherwise repeated hints would make it
  // drift.
  tile->transform().setPosition(start);
  // The board's flags change only once the tile is back.
  board->player_can_move = true;
  board->is_hinting = false;
}
