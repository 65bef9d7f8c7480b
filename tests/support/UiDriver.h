#pragma once

#include "engine/core/Delegate.h"
#include "engine/platform/VirtualDisplay.h"
#include "engine/scene/SceneObject.h"

namespace Testing {

/// Works the UI as a user does, through the events of a virtual display. A fixture hands `display` to the engine:
///
///     void Configure(Platform& platform) override { platform.display = &ui.display; }
///     UiDriver ui{[this] { RunFrames(); }};
class UiDriver {
public:
    explicit UiDriver(Engine::Action runFrame) : _runFrame(std::move(runFrame)) {}

    Engine::VirtualDisplay display;

    /// In screen pixels, with the layout brought up to date.
    static Engine::Vec2 CentreOf(Engine::SceneObject& object);

    /// Each sends one event and runs a frame.
    void Press(Engine::Vec2 point);
    void Move(Engine::Vec2 point);
    void Release();
    void Wheel(Engine::Vec2 point, float notches);
    void Type(std::string text);
    void Hit(Engine::Key key);

    void Tap(Engine::Vec2 point);
    void Tap(Engine::SceneObject& object) { Tap(CentreOf(object)); }
    /// Presses, moves by `way` over some frames, and lets go without a pause.
    void Drag(Engine::Vec2 from, Engine::Vec2 way, int frames = 10);

private:
    void Send(Engine::InputEvent event);

    Engine::Action _runFrame;
    Engine::Vec2 _pointer{0};
};

} // namespace Testing
