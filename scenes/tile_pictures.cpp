#include "scenes/tile_pictures.h"

#include "platform/core/renderers.h"

using namespace eng;

namespace scenes {

std::string FacesPicturePath(const std::string& style) { return "tiles/" + style + "/faces.qoi"; }

Rect FaceRegion(int face) {
  constexpr int cellW = kFaceWidth + 2 * kFaceBorder, cellH = kFaceHeight + 2 * kFaceBorder;
  const int column = face % kFaceColumns, row = face / kFaceColumns;
  const float top = static_cast<float>(row * cellH + kFaceBorder);
  return {static_cast<float>(column * cellW + kFaceBorder), kFaceRows * cellH - top - kFaceHeight, kFaceWidth,
          kFaceHeight};
}

PictureSet LoadPictureSet(Resources& res, const std::string& style) {
  PictureSet set;
  const std::string path = FacesPicturePath(style);
  for (int face = 0; face < kFaceCount; ++face) {
    auto sprite = res.RegionSprite(path, FaceRegion(face), kTilePixelsPerUnit);
    if (sprite) sprite->name = style + "/" + std::to_string(face);
    set.push_back(sprite);
  }
  return set;
}

ObjectTemplate TileTemplate(Resources& res) {
  auto body = res.Sprite("tiles/body.png", kTilePixelsPerUnit);
  return [body](Engine& e, Transform* parent) {
    GameObject* t = e.CreateObject("Tile", parent);
    t->tag = "Tile";
    auto* face = t->AddComponent<SpriteRenderer>();
    face->sortingOrder = 1;
    // The body picture is 16 pixels wider and taller than the face, its side edge on the left and
    // at the bottom; a little below the face so that it is drawn first.
    GameObject* b = e.CreateObject("body", &t->transform());
    b->transform().setLocalPosition({-8.0f / kTilePixelsPerUnit, -8.0f / kTilePixelsPerUnit, 0.05f});
    auto* br = b->AddComponent<SpriteRenderer>();
    br->sprite = body;
    return t;
  };
}

}  // namespace scenes
