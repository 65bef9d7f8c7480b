/*
 * Turns anchors, pivot, anchored position and size delta into a local rectangle and a local
 * position. A changed setting leads to Refresh(), which reads the parent's rectangle and, if its
 * own comes out different, refreshes the children and requests a layout. OnMoved() goes the other
 * way and derives the anchored position from the local one. While _canvasSize is set, it decides
 * the rectangle and the anchors place nothing.
 */
#include "engine/ui/canvas/RectTransform.h"

#include "engine/core/Sensible.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/Layout.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace Engine {

REFLECT(RectTransform, Transform, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, offsetMin, offsetMax,
        anchor, stretch, rect)

/// As a template's pose, a rectangle lies within the farthest place.
void RectTransform::CheckValues(std::string_view where) {
    using Field = Bound<RectTransform, Vec2>;
    if (!KeepSensible(where, *this, RectTransform(),
                      Field{"anchoredPosition", &RectTransform::_anchoredPosition, -kFarthest, kFarthest},
                      Field{"sizeDelta", &RectTransform::_sizeDelta, -kFarthest, kFarthest})) {
        Refresh();
    }
}

RectTransform& RectTransform::Of(SceneObject& object) {
    auto* rect = dynamic_cast<RectTransform*>(&object.transform());
    return rect ? *rect : *object.AddComponent<RectTransform>();
}

void RectTransform::anchor(Vec2 value) {
    _anchorMin = _anchorMax = value;
    Refresh();
}

void RectTransform::stretch(Vec4 margins) {
    _anchorMin = Vec2(0);
    _anchorMax = Vec2(1);
    // Right and top margins point inwards, hence the signs: 10, 20, 30, 40 become the offsets (10,
    // 20) and (-30, -40).
    SetOffsets({margins.x, margins.y}, {-margins.z, -margins.w});
}

void RectTransform::SetSize(Axis axis, float size) {
    Vec2 delta = _sizeDelta;
    // In a parent 400 wide with anchors at 0 and 1, a size of 300 needs a delta of 300 - 400 =
    // -100.
    delta[axis] = size - parentRect().size[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    sizeDelta(delta);
}

void RectTransform::SetInsetAndSize(Axis axis, float inset, float size) {
    const bool isVertical = axis == kVertical;
    _anchorMin[axis] = _anchorMax[axis] = isVertical ? 1 : 0;
    _sizeDelta[axis] = size;
    // As y points up, an inset of 20 and a height of 50 put the lower edge at -70 from the top; a
    // pivot of 0.5 then lies at -45.
    _anchoredPosition[axis] = (isVertical ? -inset - size : inset) + size * _pivot[axis];
    Refresh();
}

Mat4 RectTransform::localToScreenMatrix() const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    return canvas ? canvas->worldToScreenMatrix() * localToWorldMatrix() : localToWorldMatrix();
}

Rect RectTransform::screenRect() const {
    const Mat4 toScreen = localToScreenMatrix();
    // Sums what each side spans on the screen: 100 x 40 turned by 90 degrees, at a pixel to a
    // unit, gives 40 x 100.
    const Vec2 size = glm::abs(Vec2(toScreen[0]) * _rect.width()) + glm::abs(Vec2(toScreen[1]) * _rect.height());
    return {Vec2(toScreen * Vec4(_rect.center(), 0, 1)) - size * 0.5f, size};
}

std::optional<Vec2> RectTransform::ScreenToLocalPoint(Vec2 screenPoint) const {
    const Mat4 toScreen = localToScreenMatrix();
    // Local points have a z of 0, so this part and the translation are all that is needed.
    const glm::mat2 plane(toScreen);
    if (glm::determinant(plane) == 0) {
        return std::nullopt;
    }
    return glm::inverse(plane) * (screenPoint - Vec2(toScreen[3]));
}

std::optional<Vec3> RectTransform::ScreenToWorldPoint(Vec2 screenPoint) const {
    const auto local = ScreenToLocalPoint(screenPoint);
    return local ? std::optional(TransformPoint(Vec3(*local, 0))) : std::nullopt;
}

void RectTransform::OnEnable() { Layout::Get().Request(sceneObject()); }

void RectTransform::OnDisable() {
    if (SceneObject* above = sceneObject().parent()) {
        Layout::Get().Request(*above);
    }
}

void RectTransform::OnMoved() {
    // The first call takes the local position the object came with as its anchored position. Later
    // ones solve the placement in Refresh() for it: with a parent from -200 to 200, an anchor of 1
    // and a local position of 150, it is 150 + 200 - 400 = -50.
    if (std::exchange(_isNew, false)) {
        _anchoredPosition = localPosition();
        Refresh();
    } else if (!_canvasSize) {
        const Rect frame = parentRect();
        _anchoredPosition = Vec2(localPosition()) - frame.min - frame.size * anchor();
    }
}

void RectTransform::OnReparented(bool worldPositionStays) {
    if (auto* canvas = _canvasSize ? sceneObject().FindComponent<Canvas>() : nullptr) {
        canvas->Fit();
    } else if (worldPositionStays) {
        // Has to precede Refresh(), which would otherwise place the object by the anchored
        // position it had under its former parent.
        OnMoved();
    }
    Refresh();
}

void RectTransform::Change(Vec2& setting, Vec2 value) {
    if (std::exchange(setting, value) != value) {
        Refresh();
    }
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The inverse of offsetMin() and offsetMax(): 10 and 110 with a pivot of 0.5 give a delta of
    // 100 and a position of 60.
    _sizeDelta = max - min;
    _anchoredPosition = min + _sizeDelta * _pivot;
    Refresh();
}

Rect RectTransform::parentRect() const {
    const SceneObject* above = sceneObject().parent();
    const auto* frame = above ? dynamic_cast<RectTransform*>(&above->transform()) : nullptr;
    return frame ? frame->_rect : Rect{};
}

void RectTransform::Refresh() {
    Rect area;
    if (_canvasSize) {
        area = {*_canvasSize * -0.5f, *_canvasSize};
    } else {
        const Rect frame = parentRect();
        const Vec2 size = frame.size * (_anchorMax - _anchorMin) + _sizeDelta;
        area = {-size * _pivot, size};
        Place({frame.min + frame.size * anchor() + _anchoredPosition, localPosition().z});
    }
    // Children depend on this rectangle alone, so a mere move stops here and reaches none of them.
    if (std::exchange(_rect, area) == area) {
        return;
    }
    for (const auto& child : sceneObject().children()) {
        if (auto* below = dynamic_cast<RectTransform*>(&child->transform())) {
            below->Refresh();
        }
    }
    Layout::Get().Request(sceneObject());
}

} // namespace Engine
