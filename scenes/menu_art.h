#pragma once
// The menu's pictures: the shipped UI pictures ("ui/<name>.png") where they exist, and plain
// drawn stand-ins (rounded boxes, discs, star marks) where they do not yet, so every element still
// reads and picture swaps (locked / open, on / off) still show.
#include <map>
#include <memory>
#include <string>

#include "scenes/ui_kit.h"

namespace scenes {

enum class StandIn { Rounded, Disc, Stars1, Stars2, Stars3 };

class MenuArt {
 public:
  explicit MenuArt(UiKit& kit) : kit_(kit) {}

  bool Has(const std::string& name) const;
  // The shipped picture, else a drawn stand-in of that colour. `spriteName` names the sprite (the
  // toggles read their state from it).
  std::shared_ptr<eng::Sprite> Get(const std::string& name, eng::Color fallback, StandIn shape = StandIn::Rounded,
                                   const std::string& spriteName = {});
  // An image that shows the picture as it is (or its stand-in).
  eng::Image* Picture(const std::string& objName, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size,
                      const std::string& picture, eng::Color fallback, StandIn shape = StandIn::Rounded,
                      Anchor a = Anchor::Center());
  // A button made of such a picture.
  eng::Button* PictureButton(const std::string& objName, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size,
                             const std::string& picture, eng::Color fallback, std::function<void()> onClick,
                             StandIn shape = StandIn::Rounded, Anchor a = Anchor::Center());
  // A shipped picture for nine-slicing with a border of `border` canvas units, or null.
  std::shared_ptr<eng::Sprite> SlicedPicture(const std::string& name, float border);
  // A drawn stand-in alone.
  std::shared_ptr<eng::Sprite> Drawn(eng::Color color, StandIn shape);

 private:
  UiKit& kit_;
  std::map<std::string, std::shared_ptr<eng::Sprite>> drawn_, sliced_;
};

}  // namespace scenes
