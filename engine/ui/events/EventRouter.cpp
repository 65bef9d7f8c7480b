/*
 * Passes input on to handler components. A press looks up the nearest handlers at or above the
 * object it hits and keeps them in a Press, so that later moves and the release go to those
 * objects wherever the pointer is by then. The wheel goes to what lies under it, text and keys to
 * the focus. With no EventSystem enabled, new presses, wheel and keys are dropped, while presses
 * under way still run to their end.
 */
#include "engine/ui/events/EventRouter.h"

#include "engine/runtime/Input.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {

namespace {

template <class Handler> Handler* AsHandler(Component& component) {
    // Handlers are interfaces beside Component, so this casts across from one base to the other.
    return component.isActiveAndEnabled() && !component.isDestroyed() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler> Handler* FirstHandler(const SceneObject& object) {
    for (const auto& component : object.components()) {
        if (auto* handler = AsHandler<Handler>(*component)) {
            return handler;
        }
    }
    return nullptr;
}

// Climbs towards the root, so a handler on a parent also serves its children. Gives null if
// nothing was hit or nobody handles it.
template <class Handler> Ref<SceneObject> Nearest(const Ref<SceneObject>& hit) {
    SceneObject* object = hit.Get();
    while (object && !FirstHandler<Handler>(*object)) {
        object = object->parent();
    }
    return object;
}

/// Calls every handler of the object; one may add components.
template <class Handler, class... Args>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(const Args&...), const Args&... arguments) {
    // The count is fixed before the first call, so components that a handler adds are left out of
    // this event.
    for (std::size_t i = 0, count = object ? object->components().size() : 0; i < count; ++i) {
        if (auto* handler = AsHandler<Handler>(*object->components()[i])) {
            Guard([&] { (handler->*method)(arguments...); });
        }
    }
}

/// In pixels: about a millimetre on a phone.
float DragThreshold() { return std::max(float(Screen::height()) / 120, 6.0f); }

} // namespace

EventRouter::EventRouter() { Input::Get().received.Add({this, &EventRouter::Route}); }

EventRouter::~EventRouter() { Input::Get().received.Remove({this, &EventRouter::Route}); }

void EventRouter::focus(const Ref<SceneObject>& object) {
    // The new focus is in place before the former object hears of its loss. Setting the same
    // object again calls nobody.
    if (const Ref<SceneObject> former = std::exchange(_focus, object); former != object) {
        Send(former, &IFocusHandler::OnFocusLost);
    }
}

void EventRouter::Route(const InputEvent& input) {
    using enum InputEvent::Kind;
    // A press that has begun always gets its end.
    Press* const press = FindPress(input.pointer);
    if (press && (input.kind == PointerMove || input.kind == PointerUp)) {
        // A release moves the press as well, so the last step of a drag and the test for a click
        // use the final position.
        Move(*press, input.position);
    }
    // A second press of a pointer that is still down ends the first one, without a click.
    if (input.kind == PointerUp || input.kind == PointerDown) {
        End(input.pointer, input.kind == PointerUp && enabledEventSystems > 0);
    }
    if (enabledEventSystems == 0) {
        return;
    }
    if (input.kind == PointerDown) {
        Begin(input);
    } else if (input.kind == Wheel) {
        const PointerEvent event{
            .position = input.position, .wheel = input.wheel, .target = EventSystem::Raycast(input.position)};
        Send(Nearest<IScrollHandler>(event.target), &IScrollHandler::OnScroll, event);
    } else if (input.kind == Text || input.kind == Key) {
        Send(focus(), &IFocusHandler::OnKeyboard, input);
    }
}

void EventRouter::Begin(const InputEvent& input) {
    const Ref<SceneObject> hit = EventSystem::Raycast(input.position);
    // A press on a child of the focused object keeps the focus. Elsewhere it is only cleared; a
    // new one has to be set through focus().
    if (Nearest<IFocusHandler>(hit) != _focus) {
        focus(nullptr);
    }
    Press press{.event = {.pointerId = input.pointer,
                          .position = input.position,
                          .pressPosition = input.position,
                          .target = hit},
                .pressed = Nearest<IPointerDownHandler>(hit),
                .clicked = Nearest<IPointerClickHandler>(hit),
                .dragged = Nearest<IDragHandler>(hit)};
    _presses.push_back(press);
    // Passes the local copy, so the call holds no reference into _presses.
    Send(press.pressed, &IPointerDownHandler::OnPointerDown, press.event);
}

void EventRouter::Move(Press& press, Vec2 position) {
    PointerEvent& event = press.event;
    // The position is kept up even without a drag handler, as End() looks for the click there.
    event.delta = position - std::exchange(event.position, position);
    const IDragHandler* handler = press.dragged ? FirstHandler<IDragHandler>(*press.dragged) : nullptr;
    if (!handler || event.delta == Vec2(0)) {
        return;
    }
    if (!press.isDragging) {
        // On a screen 2400 pixels high a drag starts at 20 pixels; at 720 or fewer it starts at 6.
        if (handler->usesDragThreshold() && glm::distance(position, event.pressPosition) < DragThreshold()) {
            return;
        }
        press.isDragging = true;
        // When a parent takes the drag, say a list around a button, the pressed object is released
        // now. Clearing `pressed` keeps End() from releasing it twice.
        if (press.pressed != press.dragged) {
            Send(std::exchange(press.pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
        }
        Send(press.dragged, &IDragHandler::OnBeginDrag, event);
    }
    // The move that starts the drag sends this too, with the delta of that move alone and not the
    // way since the press.
    Send(press.dragged, &IDragHandler::OnDrag, event);
}

void EventRouter::End(int pointer, bool mayClick) {
    const Press* found = FindPress(pointer);
    if (!found) {
        return;
    }
    // Copied and erased before any handler runs, since erasing invalidates `found` and the calls
    // below still need the press.
    const Press press = *found;
    _presses.erase(_presses.begin() + (found - _presses.data()));
    Send(press.pressed, &IPointerUpHandler::OnPointerUp, press.event);
    // A drag rules out a click. Otherwise the nearest click handler under the release must be the
    // one found at the press; if both are null, Send() does nothing.
    if (press.isDragging) {
        Send(press.dragged, &IDragHandler::OnEndDrag, press.event);
    } else if (mayClick && Nearest<IPointerClickHandler>(EventSystem::Raycast(press.event.position)) == press.clicked) {
        Send(press.clicked, &IPointerClickHandler::OnPointerClick, press.event);
    }
}

EventRouter::Press* EventRouter::FindPress(int pointer) {
    const auto found = std::ranges::find(_presses, pointer, [](const Press& press) { return press.event.pointerId; });
    // Points into _presses, so it holds only until a press is added or erased.
    return found == _presses.end() ? nullptr : &*found;
}

} // namespace Engine
