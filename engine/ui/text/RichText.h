#pragma once

#include "engine/core/Color.h"

#include <string_view>
#include <vector>

namespace Engine {

/// One character of a text, with what the tags around it ask for.
struct StyledCharacter {
    char32_t code = 0;
    bool isBold = false;
    std::optional<Color> color;
};

/// Takes the first character off a text that is not empty. A byte that starts no valid UTF-8 gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// Decodes `text` into `characters`. With `hasTags`, <b> and <color=#rrggbb> nest, and last to the end when they are
/// never closed; any other tag, and one that closes nothing, is shown as it stands.
void ParseText(std::string_view text, bool hasTags, std::vector<StyledCharacter>& characters);

} // namespace Engine
