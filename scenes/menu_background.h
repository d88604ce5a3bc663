#pragma once
// The menu's wide background: a jade table seen from afar with scattered tiles, drawn once when
// the scene is built. Its left and right edges meet, so copies placed side by side run on.
#include <memory>
#include <vector>

#include "platform/core/picture.h"
#include "platform/res/resources.h"

namespace scenes {

// A picture `width` × `height` pixels; the same pixels for the same size.
std::shared_ptr<eng::Picture> MenuBackgroundPicture(int width, int height);
// The picture of that size cut into `pieces` strips, drawn once per process: the first menu load draws it and
// keeps the strips with the resources, every later load takes them from there.
std::vector<std::shared_ptr<eng::Picture>> MenuBackgroundStrips(eng::Resources& res, int width, int height, int pieces);
// The picture cut into `pieces` upright strips, left to right. Drawn as strips, only the ones on
// screen cost anything, where one wide picture would be scaled whole on every frame.
std::vector<std::shared_ptr<eng::Picture>> Strips(const eng::Picture& picture, int pieces);

}  // namespace scenes
