/*
 * Turns user gestures into input events for the virtual display. Everything goes through Send,
 * which runs a frame after each event, so a gesture of several events also spans several frames.
 */
#include "tests/support/UiDriver.h"

#include "engine/ui/canvas/Canvas.h"

namespace Testing {

using namespace Engine;
using Kind = InputEvent::Kind;

Vec2 UiDriver::CentreOf(SceneObject& object) {
    Canvas::ForceUpdateCanvases();
    return RectTransform::Of(object).screenRect().center();
}

// The point is remembered because Release takes none and lets go where the pointer last was.
void UiDriver::Press(Vec2 point) { Send({.kind = Kind::PointerDown, .position = _pointer = point}); }

void UiDriver::Move(Vec2 point) { Send({.kind = Kind::PointerMove, .position = _pointer = point}); }

void UiDriver::Release() { Send({.kind = Kind::PointerUp, .position = _pointer}); }

void UiDriver::Wheel(Vec2 point, float notches) { Send({.kind = Kind::Wheel, .position = point, .wheel = notches}); }

void UiDriver::Type(std::string text) { Send({.kind = Kind::Text, .text = std::move(text)}); }

void UiDriver::Hit(Key key) { Send({.kind = Kind::Key, .key = key}); }

void UiDriver::Tap(Vec2 point) {
    Press(point);
    Release();
}

void UiDriver::Drag(Vec2 from, Vec2 way, int frames) {
    Press(from);
    for (int i = 1; i <= frames; ++i) {
        // The last step lands exactly on from + way: a way of 100 over 10 frames moves by 10 each,
        // ending at 100. With zero frames there is only a press and a release.
        Move(from + way * (float(i) / float(frames)));
    }
    Release();
}

void UiDriver::Send(InputEvent event) {
    display.Send(std::move(event));
    _runFrame();
}

} // namespace Testing
