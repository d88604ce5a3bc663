#pragma once
// The tile pictures: the body and the 42 faces of every style, sized for the board.
#include <string>

#include "game/BoardManager.h"
#include "platform/res/resources.h"

namespace scenes {

// Pixels per world unit of the tile pictures: a face of 116 × 164 pixels covers two columns by two
// rows (5.8 × 8.2 world units).
inline constexpr float kTilePixelsPerUnit = 20;

// A style's 42 faces come in one picture, "tiles/<style>/faces.qoi", read in one go (a QOI picture decodes
// several times faster than the 42 PNG files of the faces): 7 columns by 6 rows of cells, face n in column
// n % 7 and row n / 7 counted from the top. A cell is the 116 × 164 face with a 2-pixel border repeating its
// edge pixels, so that a smoothed, scaled draw of a face never takes in its neighbour. tools/art/gen_tiles.py
// writes these pictures.
inline constexpr int kFaceWidth = 116, kFaceHeight = 164, kFaceBorder = 2, kFaceColumns = 7, kFaceRows = 6;
inline constexpr int kFaceCount = kFaceColumns * kFaceRows;

std::string FacesPicturePath(const std::string& style);
// The part of the faces picture that shows face n, from the picture's lower-left corner.
eng::Rect FaceRegion(int face);

// The 42 face sprites of a style (null ones when its picture is missing).
PictureSet LoadPictureSet(eng::Resources& res, const std::string& style);
// The tile template: the face (the tile's first sprite renderer, set when the tile is dealt) over the body
// that shows its depth.
eng::ObjectTemplate TileTemplate(eng::Resources& res);

}  // namespace scenes
