#pragma once
// The picture of a board for the community list: the board seen from above as the game screen frames it, in
// the classic tile style, each tile's body under its face, higher floors shifted up and to the right, on a
// transparent background. The faces are decoration (a board has no deal until it is played), chosen from the
// tile's place so the same board always gets the same picture.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/rules/board_layout.h"
#include "platform/core/picture.h"

namespace server {

class ThumbnailPainter {
 public:
  // The picture fits in this box, keeping the board's proportions.
  static constexpr int kMaxWidth = 120, kMaxHeight = 110;

  // Reads the classic faces and the tile body from the asset folder; throws std::runtime_error when one is
  // missing or cannot be decoded.
  explicit ThumbnailPainter(const std::string& assetDir);

  // The PNG bytes of the board's picture. Safe to call from several threads at once.
  std::string DrawPng(const BoardLayout& layout) const;
  // The picture itself, before encoding.
  std::shared_ptr<eng::Picture> Draw(const BoardLayout& layout) const;

 private:
  std::array<std::shared_ptr<eng::Picture>, 42> faces_;
  std::shared_ptr<eng::Picture> body_;
};

}  // namespace server
