#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/view/BaseNode.h"
#include "framework/presentation/window/WindowForm.h"

namespace Engine {
class Canvas;
class CanvasGroup;
} // namespace Engine

namespace QV {

/// Base of every window. An instance is pooled: `OnInit` runs once, `OnShow` and `OnHide` for each opening. Overrides
/// call the base first.
class WindowLogic : public BaseNode {
public:
    const Ref<WindowForm>& Form() const { return _windowForm; }
    int OriginalDepth() const { return _originalDepth; } ///< The sorting order of its canvas in the template.
    int Depth() const;                                   ///< The sorting order of its canvas.

    /// Whether it is between its opening and its closing. Only then can it be visible.
    bool Available() const { return _bAvailable; }
    bool Visible() const { return _bAvailable && _bVisible; }
    void Visible(bool value);

    /// What the current opening was given: a default `T` when nothing, an error when something else.
    template <class T> T UseData() const { return _userData.empty() ? T() : T(_userData.As<T>()); }
    template <class T> T OtherData() const { return _otherData.empty() ? T() : T(_otherData.As<T>()); }

    virtual void OnInit(const Value& userData);
    virtual void OnShow(const Value& /*userData*/) {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnHide(const Value& /*userData*/) {}
    virtual void OnRecycle() {}

    /// Stops its routines and has the window module close it; with `bDestroy` the instance is not pooled.
    virtual void Hide(const Value& userData = {}, bool bDestroy = false);

    static constexpr std::array kTransient{"Visible"};

protected:
    static constexpr float FadeTime = 0.3f;

    /// Runs in each opening, when the window has become visible and before `OnShow`.
    virtual void OnOpening() {}
    virtual void InternalSetVisible(bool visible);
    void qv_OnDestroy() override;

    Ref<CanvasGroup> _canvasGroup;

private:
    friend class WindowForm;

    void QVAwake() final {}
    void QVOnEnable() final {}
    void QVStart() final {}
    void QVOnDisable() final {}

    void OnOpen(const Value& userData);
    void OnClose();
    void OnDepthChanged(int groupDepth, int depthInGroup);

    bool _bAvailable = false;
    bool _bVisible = false;
    Ref<WindowForm> _windowForm;
    Ref<Canvas> _canvas;
    int _originalLayer = 0;
    int _originalDepth = 0;
    Value _userData;
    Value _otherData;

    REFLECTED
};

} // namespace QV
