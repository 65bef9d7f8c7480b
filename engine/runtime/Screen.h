#pragma once

#include "engine/core/Math.h"

#include <string>

namespace Engine {

/// The running engine's display, or a phone's measures when it has none.
namespace Screen {

glm::ivec2 size();
inline int width() { return size().x; }
inline int height() { return size().y; }

std::string clipboard();
void clipboard(const std::string& text);

/// Whether typed text is wanted; a phone would show its keyboard.
void SetTextInput(bool isOn);

} // namespace Screen

} // namespace Engine
