#pragma once
// Shipped data (level files, level structure documents, pictures) read from the asset folder and
// kept once loaded. The app provides one to the engine: engine.Provide<Resources>(&resources).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/picture.h"

namespace eng {

class Resources {
 public:
  // The folder given, or DefaultAssetDir() when empty.
  explicit Resources(std::string assetDir = {});

  // ShippedDataDir(): TESSELANE_ASSETS when set, the installed data, or the source tree's.
  static std::string DefaultAssetDir();
  const std::string& assetDir() const { return dir_; }

  // A text resource by name without extension ("Levels_landscape/level_305"): the file with
  // ".json", else with ".txt". nullopt when the name is unsafe or no such file exists.
  std::optional<std::string> Text(const std::string& name);
  // A picture by its path with extension ("tiles/classic/3.png", "tiles/classic/faces.qoi"); the same object on
  // every call. Null when the file is missing or is not a picture (or, decoded at once, a damaged one).
  std::shared_ptr<eng::Picture> Picture(const std::string& path);
  // The game's own resources decode a picture when it is first drawn (Picture::EnsurePixels) rather than when
  // it is asked for, so that the pictures of panels a screen does not show yet cost nothing; its size is
  // known at once, and a file whose pixels turn out damaged shows nothing. Off by default: a user that reads
  // pixels itself, or from several threads (the web service's thumbnails), gets them decoded.
  void DecodeWhenDrawn(bool on) { decodeWhenDrawn_ = on; }
  // A sprite of that picture; the same object for the same path, pixels per unit and pivot.
  std::shared_ptr<eng::Sprite> Sprite(const std::string& path, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
  // A sprite showing one region of that picture (in pixels, from its lower-left corner), for pictures that
  // hold many (an atlas); the same object for the same path, region, pixels per unit and pivot.
  std::shared_ptr<eng::Sprite> RegionSprite(const std::string& path, Rect region, float pixelsPerUnit = 100,
                                            Vec2 pivot = {0.5f, 0.5f});
  // Pictures the game draws itself instead of shipping them, kept under a name of the game's choosing for the
  // life of these resources, so that one drawn for the first scene serves every later one. Null when none is
  // kept under that name.
  std::shared_ptr<eng::Picture> KeptPicture(const std::string& name) const;
  void KeepPicture(const std::string& name, std::shared_ptr<eng::Picture> picture);
  // Raw bytes of any shipped file (sounds, fonts); not cached.
  std::optional<std::string> Bytes(const std::string& path) const;
  // The file's full path when the name is safe and the file exists (for libraries that open files).
  std::optional<std::string> FullPath(const std::string& path) const;
  // The files of a folder ("Levels"), by name without extension, sorted; empty when the name is unsafe
  // or there is no such folder.
  std::vector<std::string> Names(const std::string& folder) const;

 private:
  std::string dir_;
  bool decodeWhenDrawn_ = false;
  std::map<std::string, std::shared_ptr<eng::Picture>> pictures_;
  std::map<std::string, std::shared_ptr<eng::Picture>> kept_;
  // Path, pixels per unit, pivot and region (all of it when empty).
  std::map<std::tuple<std::string, float, float, float, float, float, float, float>, std::shared_ptr<eng::Sprite>>
      sprites_;
};

}  // namespace eng
