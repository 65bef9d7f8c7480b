#pragma once

#include "engine/reflect/Value.h"
#include "engine/scene/Component.h"
#include "framework/kernel/Prelude.h"
#include "framework/tables/WindowTable.h"

namespace QV {

class WindowLogic;

/// The window module's handle on a window. It passes each step of the window's life on to its logic, and logs and
/// swallows what that throws.
class WindowForm final : public Component {
public:
    int SerialId() const { return _serialId; } ///< Of the current opening; 0 while pooled.
    const std::string& Path() const { return TableData().path; }
    SceneObject& Handle() const { return sceneObject(); }
    const cfg::WindowTable& TableData() const { return *_tableData; }
    const Ref<WindowLogic>& Logic() const { return _logic; }
    int DepthInGroup() const { return _depthInGroup; }

    const Value& OtherData() const { return _otherData; }
    void OtherData(const Value& value) { _otherData = value; }

    /// Whether recycling destroys the instance instead of pooling it.
    bool IsReleaseByRecycle() const { return _tableData->bDestroy == 1 || bDestroy; }
    bool bDestroy = false;

    /// A new instance also gets its logic here, of the class that the row names.
    void OnInit(int serialId, const cfg::WindowTable& tableData, bool isNewInstance, const Value& userData);
    void OnOpen(const Value& userData);
    void OnUpdate(float elapseSeconds, float realElapseSeconds);
    void OnDepthChanged(int groupDepth, int depthInGroup);
    void OnClose(const Value& userData);
    void OnRecycle();

private:
    void AttachLogic();
    template <class F> void Guarded(std::string_view operation, F call);

    int _serialId = 0;
    int _depthInGroup = 0;
    const cfg::WindowTable* _tableData = nullptr;
    Ref<WindowLogic> _logic;
    Value _otherData;

    REFLECTED
};

/// A form is its own interface: there is no other kind.
using IWindowForm = WindowForm;

} // namespace QV
