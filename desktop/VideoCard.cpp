/*
 * Shows a card that counts down and tells a handler how it ended. Show builds it from a template
 * and stores the handler; each frame then adds to the elapsed time and either redraws the card or
 * ends it, and the close button ends it early.
 */
#include "desktop/VideoCard.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

#include <cmath>

namespace Desktop {

using namespace Engine;

namespace {

constexpr float kGrowSeconds = 0.18f;
constexpr float kStartScale = 0.85f;

} // namespace

REFLECT(VideoCard, Component, seconds, card, ring, countdown, closeButton)

Ref<VideoCard> VideoCard::Show(EndHandler onEnd) {
    const Ref<SceneObject> object = Resources::Get().Require<Template>("prefab/desktop/VideoCard")->Instantiate();
    object->KeepAcrossLoads();
    const auto shown = object->GetComponent<VideoCard>();
    shown->_onEnd = std::move(onEnd);
    return shown;
}

void VideoCard::OnCreate() {
    closeButton->onClick.Add({this, [this] { End(false); }});
    Refresh();
}

void VideoCard::Update() {
    // Unscaled time keeps the countdown going while the game's own time is slowed or stopped.
    _elapsed += Time::unscaledDeltaTime();
    if (_elapsed < seconds) {
        Refresh();
    } else {
        End(true);
    }
}

void VideoCard::Refresh() {
    // Squared, so the growth slows towards its end: after 0.09 of the 0.18 seconds the scale is
    // already 0.9625.
    const float toGrow = 1 - Clamp01(_elapsed / kGrowSeconds);
    card->localScale(Vec3(glm::mix(1.0f, kStartScale, toGrow * toGrow)));
    ring->fillAmount(1 - _elapsed / seconds);
    // Rounded up, so two seconds read 2, then 1, and no 0 shows while the card runs.
    countdown->text(std::to_string(int(std::ceil(seconds - _elapsed))));
}

void VideoCard::End(bool hasRunOut) {
    sceneObject().Destroy();
    std::exchange(_onEnd, nullptr)(hasRunOut);
}

} // namespace Desktop
