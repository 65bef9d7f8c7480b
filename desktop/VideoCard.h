#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Desktop {

/// What the desktop shows in a rewarded video's place: a card over the whole game that counts down in real time.
class VideoCard final : public Engine::Component {
public:
    /// Hears true when the card has run out and false when the player closed it.
    using EndHandler = Engine::Delegate<void(bool)>;

    static Engine::Ref<VideoCard> Show(EndHandler onEnd);

private:
    void OnCreate() override;
    void Update() override;
    void Refresh();
    void End(bool hasRunOut);

    float seconds = 2;
    Engine::Ref<Engine::Transform> card;
    Engine::Ref<Engine::Image> ring;
    Engine::Ref<Engine::Text> countdown;
    Engine::Ref<Engine::Button> closeButton;

    float _elapsed = 0;
    EndHandler _onEnd;

    REFLECTED
};

} // namespace Desktop
