/*
 * Gives windows their shared behaviour: canvas setup, visibility, user data and sorting order.
 * `WindowForm` drives it: `OnInit` gathers the components once, then each opening runs `OnOpen`
 * and each closing `OnHide` and `OnClose`. `Hide` closes nothing itself but asks the window module
 * to.
 */
#include "framework/presentation/window/WindowLogic.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/EngineExtension.h"
#include "framework/presentation/entity/IPrefabCommon.h"
#include "framework/presentation/uikit/Overlay.h"
#include "framework/presentation/window/WindowCommon.h"

#include <fmt/format.h>

namespace QV {

REFLECT(WindowLogic, BaseNode, Available, Visible)

namespace {

/// What each place in a group adds to the sorting order, when the table's orders do not tell the windows apart.
constexpr int kDepthStep = 20;

} // namespace

int WindowLogic::Depth() const { return _canvas->sortingOrder(); }

void WindowLogic::Visible(bool value) {
    if (!_bAvailable) {
        qv::log().Warning(fmt::format("Window form '{}' is not available.", name()));
    } else if (std::exchange(_bVisible, value) != value) {
        // Reached only on a real change, so overrides of `InternalSetVisible` are not called for a
        // repeated value.
        InternalSetVisible(value);
    }
}

void WindowLogic::OnInit(const Value& userData) {
    _userData = userData;
    _windowForm = GetComponent<WindowForm>();
    _originalLayer = sceneObject().layer();
    _canvas = Overlay::AddCanvas(sceneObject());
    // Read before `OnDepthChanged` first shifts the canvas, since each later target is built on
    // it.
    _originalDepth = _canvas->sortingOrder();
    _canvasGroup = EngineExtension::GetOrAddComponent<CanvasGroup>(sceneObject());
    Overlay::CoverParent(sceneObject());
}

void WindowLogic::Hide(const Value& userData, bool bDestroy) {
    StopAllRoutines();
    qv::window().HideWindow(_windowForm, userData, bDestroy);
}

void WindowLogic::InternalSetVisible(bool visible) { sceneObject().SetActive(visible); }

void WindowLogic::qv_OnDestroy() {
    BaseNode::qv_OnDestroy();
    _userData.Reset();
    _otherData.Reset();
    if (!qv::bExiting()) {
        qv::prefab().ReleaseGameObject(sceneObject());
    }
}

void WindowLogic::OnOpen(const Value& userData) {
    _userData = Value(userData);
    // Must precede `Visible(true)`, which refuses to act on an unavailable window. `OnClose` goes
    // the other way round for the same reason.
    _bAvailable = true;
    Visible(true);
    OnOpening();
    OnShow(userData);
}

void WindowLogic::OnClose() {
    EngineExtension::SetLayerRecursively(sceneObject(), _originalLayer);
    Visible(false);
    _bAvailable = false;
    _userData.Reset();
    _otherData.Reset();
}

// Moves the window's canvases by one common shift, so that nested ones keep their distance. With
// its own canvas at 10, a nested one at 15 and a target of 50, the shift is 40 and they end at 50
// and 55. When orders repeat, place 3 adds 60. An unchanged target gives a shift of 0 and touches
// nothing.
void WindowLogic::OnDepthChanged(int groupDepth, int depthInGroup) {
    const int step = ModuleEntry::GetModuleInternal<WindowCommon>().orderRepeat() ? kDepthStep : 0;
    const int target = groupDepth * WindowCanvasGroup::DepthFactor + _originalDepth + _windowForm->TableData().order +
                       depthInGroup * step;
    if (const int shift = target - Depth(); shift != 0) {
        sceneObject().Walk(true, [shift](const SceneObject& object) {
            if (auto* canvas = object.FindComponent<Canvas>()) {
                canvas->sortingOrder(canvas->sortingOrder() + shift);
            }
        });
    }
}

} // namespace QV
