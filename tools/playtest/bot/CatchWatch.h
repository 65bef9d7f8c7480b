#pragma once

#include "engine/core/Ref.h"
#include "game/actors/Figure.h"

#include <vector>

namespace Playtest {

/// Holds every catch of a match to what the screen shows: a figure may be caught only where a seeker's wedge or disc,
/// as drawn, covers some of its body.
class CatchWatch {
public:
    /// After each frame of the match. Throws when a figure was caught in it that stood clear of the drawn sight.
    void Check();

private:
    struct Seen {
        Engine::Ref<Figure> figure;
        bool isCaught = false;
        bool isShown = false; ///< Its model was drawn; a hider in a seek match shows only once it is caught.
    };

    std::vector<Seen> _figures; // Found in the first frame; a match shows all its figures at its start.
};

} // namespace Playtest
