#include "framework/debugpanel/components/DragableUI.h"

#include "engine/reflect/Reflect.h"
#include "engine/runtime/Screen.h"

namespace QV::DebugPanel {

REFLECT(DragableUI, UiComponent, targetRect, bScreenRangeLimit, bOnDrag)

void DragableUI::OnBeginDrag(const PointerEvent& event) {
    bOnDrag = true;
    if (const auto point = targetRect->ScreenToWorldPoint(event.pressPosition)) {
        offset = targetRect->position() - *point;
    }
}

void DragableUI::OnDrag(const PointerEvent& event) {
    // A mouse can leave the window; a handle that followed it could never be taken again.
    constexpr float kMargin = 8;
    const Vec2 pointer = glm::clamp(event.position, Vec2(kMargin), Vec2(Screen::size()) - kMargin);
    if (const auto point = targetRect->ScreenToWorldPoint(pointer)) {
        targetRect->position(*point + offset);
    }
}

void DragableUI::OnStart() {
    if (!targetRect) {
        targetRect = rectTransform();
    }
}

void DragableUI::Update() {
    if (!bScreenRangeLimit) {
        return;
    }
    // The bounds are not kept: the canvas's scale follows a change of the screen a frame late.
    const Vec2 room = Vec2(Screen::size()) - targetRect->rect().size * targetRect->lossyScale().y;
    const Vec3 position = targetRect->position();
    if (const Vec2 held = glm::max(glm::min(Vec2(position), room), 0.0f); held != Vec2(position)) {
        targetRect->position({held, position.z});
    }
}

} // namespace QV::DebugPanel
