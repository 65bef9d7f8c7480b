#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace Engine {

/// Indexes a `Vec2`.
enum Axis : int { kHorizontal, kVertical };

/// A rectangle placed by anchors, which are fractions of its parent's rectangle. y points up. In a template:
///
///     {"stretch": 0}      {"anchor": [0.5, 1], "anchoredPosition": [0, -80], "sizeDelta": [300, 96]}
class RectTransform final : public Transform {
public:
    void CheckValues(std::string_view where) override;

    /// The object's rectangle, which takes the place of a plain transform if need be.
    static RectTransform& Of(SceneObject& object);

    Vec2 anchorMin() const { return _anchorMin; }
    void anchorMin(Vec2 value) { Change(_anchorMin, value); }
    Vec2 anchorMax() const { return _anchorMax; }
    void anchorMax(Vec2 value) { Change(_anchorMax, value); }
    Vec2 pivot() const { return _pivot; }
    void pivot(Vec2 value) { Change(_pivot, value); }
    Vec2 anchoredPosition() const { return _anchoredPosition; } ///< Of the pivot, from the anchors.
    void anchoredPosition(Vec2 value) { Change(_anchoredPosition, value); }
    Vec2 sizeDelta() const { return _sizeDelta; } ///< The size less the distance between the anchors.
    void sizeDelta(Vec2 value) { Change(_sizeDelta, value); }

    Vec2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; } ///< Lower left, from its anchor.
    void offsetMin(Vec2 value) { SetOffsets(value, offsetMax()); }
    Vec2 offsetMax() const { return offsetMin() + _sizeDelta; } ///< Upper right, from its anchor.
    void offsetMax(Vec2 value) { SetOffsets(offsetMin(), value); }

    /// Setting it puts both anchors on one point.
    Vec2 anchor() const { return glm::mix(_anchorMin, _anchorMax, _pivot); }
    void anchor(Vec2 value);
    /// Setting it covers the parent, less margins: left, bottom, right, top.
    Vec4 stretch() const { return {offsetMin(), -offsetMax()}; }
    void stretch(Vec4 margins);

    /// In the object's own space, whose origin is the pivot.
    const Rect& rect() const { return _rect; }
    void SetSize(Axis axis, float size); ///< Keeps the anchors.
    /// Anchors the rectangle to its parent's upper left and puts it `inset` from the left or the top edge.
    void SetInsetAndSize(Axis axis, float inset, float size);

    Mat4 localToScreenMatrix() const;
    Rect screenRect() const; ///< The upright bounds in pixels.
    /// Both give nothing while the rectangle is scaled to nothing.
    std::optional<Vec2> ScreenToLocalPoint(Vec2 screenPoint) const;
    std::optional<Vec3> ScreenToWorldPoint(Vec2 screenPoint) const;

    static constexpr std::array kTransient{"offsetMin", "offsetMax", "anchor", "stretch"};

private:
    friend class Canvas;
    friend class Layout;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented(bool worldPositionStays) override;

    void Change(Vec2& setting, Vec2 value);
    void SetOffsets(Vec2 min, Vec2 max);
    Rect parentRect() const;
    void Refresh();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{100};
    Rect _rect;
    std::optional<Vec2> _canvasSize; // A root canvas overrules the settings.
    bool _isNew = true;
    bool _awaitsLayout = false;

    REFLECTED
};

} // namespace Engine
