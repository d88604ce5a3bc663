/*
 * Has a frame drawn first, then reads it back from the painter and saves it as PNG; failure gives
 * false.
 */
#include "platform/draw/screenshot.h"

#include "platform/res/picture_codec.h"

namespace eng {

bool SaveScreenshot(Engine& engine, RenderSystem& render, const std::string& path, std::string* error) {
  render.DrawFrame(engine);
  auto frame = render.painter().ReadFrame();
  if (!frame) {
    if (error) *error = "the frame cannot be read back";
    return false;
  }
  return SavePng(*frame, path, error);
}

}  // namespace eng
