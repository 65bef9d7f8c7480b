#pragma once

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/debugpanel/inspect/call/CallArguments.h"
#include "framework/debugpanel/panels/DebugPageBase.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// Calls any public method of the running program by name, with the arguments that the tester types.
class DebugPageTest final : public DebugSubPageBase {
public:
    std::string sName() const override { return "Test"; }
    int iOrder() const override { return 4; }
    EleNode GetNode() override;
    Styles GetStyles() override;
    void ExOperation() override;

    void OnGetClass();
    void OnGetMethon();
    void OnGetInstance();
    void OnExecuteMethod();
    void OnClearList();

    /// Adds a line for one more argument.
    void GenerateParamNode(Transform& parent, const std::string& typeName);
    std::vector<Value> GetParams() const { return ParseArguments(_lParams); }

private:
    /// A field that edits `value`, the button that looks it up, and the label for what was found.
    EleNode LookupLine(std::string title, std::string content, std::string& value, Action lookUp,
                       std::string labelName);
    EleNode ParamButtonLine(std::initializer_list<std::string> typeNames);

    void ShowFound(const std::string& labelName, std::string_view text) const;
    void SetInstance(Value instance);

    std::string _sMethod;
    std::string _sClsType;
    std::string _sInstance;
    std::vector<TypedText> _lParams;
    Ref<Transform> paramListContainer;
    Ref<InputField> methodInputField;
    Ref<Text> txt_result;
    Value resultObj;
    Value curInstance;
    const Type* curType = nullptr;
    const Method* curMethod = nullptr;

    REFLECTED
};

} // namespace QV::DebugPanel
