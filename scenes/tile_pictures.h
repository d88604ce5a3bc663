#pragma once
// The tile pictures: the body and the 42 faces of every style, sized for the board.
#include <string>

#include "game/BoardManager.h"
#include "platform/res/resources.h"

namespace scenes {

// Pixels per world unit of the tile pictures: a face of 116 × 164 pixels covers two columns by two
// rows (5.8 × 8.2 world units).
inline constexpr float kTilePixelsPerUnit = 20;

PictureSet LoadPictureSet(eng::Resources& res, const std::string& style);
// The tile template: the face (the tile's first sprite renderer) over the body that shows its depth.
eng::ObjectTemplate TileTemplate(eng::Resources& res, const PictureSet& classic);

}  // namespace scenes
