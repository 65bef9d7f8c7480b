#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class Key { Backspace, Delete, Left, Right, Home, End, Submit, Paste };

/// Something the user did. Positions are screen pixels, with y up.
struct InputEvent {
    /// `Quit` asks for the orderly quit: the window was closed, or the program was told to stop.
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Text, Key, Quit };
    static constexpr int kMouse = -1;

    Kind kind = Kind::PointerMove;
    Vec2 position{0};
    int pointer = kMouse; ///< The mouse, or the number of a finger.
    float wheel = 0;      ///< Notches away from the user.
    Key key = Key::Submit;
    std::string text;
};

/// How a desktop window holds the game: at its whole height and at most 3:4 of it wide, between bars at its sides.
struct WindowLayout {
    glm::ivec2 game{1};
    int barWidth = 0;

    static WindowLayout Of(glm::ivec2 window) {
        const glm::ivec2 game = glm::max(glm::ivec2(std::min(window.x, window.y * 3 / 4), window.y), 1);
        return {game, (window.x - game.x) / 2};
    }
};

/// The screen, with the input and the clipboard that belong to it.
class Display {
public:
    virtual ~Display() = default;

    /// The pixels that the game fills.
    virtual glm::ivec2 size() const = 0;

    /// Appends what happened since the last call.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
    virtual void SetTextInput(bool /*isOn*/) {}

    /// Readies OpenGL and gives the lower-left corner of the game's pixels; nothing when this frame is not drawn.
    virtual std::optional<glm::ivec2> BeginDraw() = 0;
    virtual void Present() = 0;

    virtual std::string clipboard() const = 0;
    virtual void clipboard(const std::string& text) = 0;
};

} // namespace Engine
