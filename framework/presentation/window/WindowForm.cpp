/*
 * Passes the steps of a window's life from the module to its logic and keeps the serial id, the
 * table row and the place in the group. `OnInit` comes first and attaches the logic to a new
 * instance; the other steps use that logic without a test, so a form left without one must not be
 * opened. After `OnRecycle` the instance can start over with `OnInit`, and then keeps the logic it
 * has.
 */
#include "framework/presentation/window/WindowForm.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/EngineExtension.h"
#include "framework/kernel/util/TAssembly.h"
#include "framework/presentation/window/WindowLogic.h"

#include <fmt/format.h>

namespace QV {

REFLECT(WindowForm, Component, SerialId, Logic, DepthInGroup, bDestroy)

template <class F> void WindowForm::Guarded(std::string_view operation, F call) {
    // Catches what derives from `std::exception`; anything else still reaches the caller.
    try {
        call();
    } catch (const std::exception& error) {
        qv::log().Error(
            fmt::format("Window form'[{}]{}' {} with exception '{}'.", _serialId, Path(), operation, error.what()));
    }
}

void WindowForm::OnInit(int serialId, const cfg::WindowTable& tableData, bool isNewInstance, const Value& userData) {
    _serialId = serialId;
    // Needed before `AttachLogic`, which reads the class name and the path from the row.
    _tableData = &tableData;
    _depthInGroup = 0;
    if (!isNewInstance) {
        return;
    }
    AttachLogic();
    if (_logic) {
        _logic->_otherData = _otherData;
        Guarded("OnInit", [&] { _logic->OnInit(userData); });
    }
}

void WindowForm::OnOpen(const Value& userData) {
    // Handed over for each opening, because the logic drops its copy when it closes.
    _logic->_otherData = _otherData;
    Guarded("OnOpen", [&] { _logic->OnOpen(userData); });
}

void WindowForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Guarded("OnUpdate", [&] { _logic->OnUpdate(elapseSeconds, realElapseSeconds); });
}

void WindowForm::OnDepthChanged(int groupDepth, int depthInGroup) {
    _depthInGroup = depthInGroup;
    Guarded("OnDepthChanged", [&] { _logic->OnDepthChanged(groupDepth, depthInGroup); });
}

// `OnHide` runs first, while the logic still has its user data and counts as available; its
// `OnClose` then ends both.
void WindowForm::OnClose(const Value& userData) {
    // Guarded apart, so that a window whose OnHide fails still leaves the screen.
    Guarded("OnClose", [&] { _logic->OnHide(userData); });
    Guarded("OnClose", [&] { _logic->OnClose(); });
    _otherData.Reset();
}

void WindowForm::OnRecycle() {
    Guarded("OnRecycle", [&] { _logic->OnRecycle(); });
    // Cleared after the logic's own step, so that the logic and a logged error still see the id.
    _serialId = 0;
    _depthInGroup = 0;
}

// Leaves `_logic` null when the class is unknown, is no `WindowLogic` or cannot be created.
// `WindowCommon::Open` tests for that and gives the opening up.
void WindowForm::AttachLogic() {
    const std::string& className = _tableData->customClassName;
    const Type* type = className.empty() ? nullptr : TAssembly::GetType(className);
    if (!type) {
        qv::log().Error("Window form Can not get Type by CustomClassName :{0}.", className);
    } else if (!type->IsA(WindowLogic::StaticType()) || !type->canCreate()) {
        qv::log().Error(fmt::format("Window form'{}' can not get Window formlogic.", Path()));
    } else {
        _logic = EngineExtension::GetOrAddComponent(sceneObject(), *type).As<WindowLogic>();
    }
}

} // namespace QV
