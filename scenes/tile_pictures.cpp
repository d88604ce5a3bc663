#include "scenes/tile_pictures.h"

#include "platform/core/renderers.h"

using namespace eng;

namespace scenes {

PictureSet LoadPictureSet(Resources& res, const std::string& style) {
  PictureSet set;
  for (int face = 0; face < 42; ++face)
    set.push_back(res.Sprite("tiles/" + style + "/" + std::to_string(face) + ".png", kTilePixelsPerUnit));
  return set;
}

ObjectTemplate TileTemplate(Resources& res, const PictureSet& classic) {
  auto body = res.Sprite("tiles/body.png", kTilePixelsPerUnit);
  std::shared_ptr<eng::Sprite> firstFace = classic.empty() ? nullptr : classic[0];
  return [body, firstFace](Engine& e, Transform* parent) {
    GameObject* t = e.CreateObject("Tile", parent);
    t->tag = "Tile";
    auto* face = t->AddComponent<SpriteRenderer>();
    face->sprite = firstFace;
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
