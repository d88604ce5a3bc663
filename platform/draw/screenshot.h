#pragma once
// Screenshots: the current frame drawn afresh and written as a PNG file.
#include <string>

#include "platform/core/engine.h"
#include "platform/draw/render_system.h"

namespace eng {

bool SaveScreenshot(Engine& engine, RenderSystem& render, const std::string& path, std::string* error = nullptr);

}  // namespace eng
