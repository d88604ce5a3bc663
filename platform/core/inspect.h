#pragma once
// What a scene's controller shows to tools: the headless runner's `dump` prints it.
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/math.h"

namespace eng {

class Camera;
class GameObject;

class Inspectable {
 public:
  virtual ~Inspectable() = default;
  // The controller's fields by their own names.
  virtual nlohmann::ordered_json Inspect() const = 0;
  // The board's tiles as [floor, column, row, face, free] (an empty array where there is no board).
  virtual nlohmann::ordered_json InspectTiles() const { return nlohmann::ordered_json::array(); }
  // The tile object whose origin is at (floor, column, row), and the camera that shows the board.
  virtual GameObject* TileObject(int, int, int) const { return nullptr; }
  virtual Camera* BoardCamera() const { return nullptr; }
  // For a controller whose taps aim at places of a grid rather than at objects: the screen point
  // (pixels from the lower-left corner) over that place, whether or not something stands there.
  virtual std::optional<Vec2> ScreenPointOver(int, int, int) const { return std::nullopt; }
};

}  // namespace eng
