#include "framework/debugpanel/inspect/call/DebugPageTest.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/debugpanel/inspect/call/InstanceLookup.h"
#include "framework/debugpanel/pages/PageParts.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/TAssembly.h"

namespace QV::DebugPanel {

using namespace Parts;

REFLECT(DebugPageTest, DebugSubPageBase, _sMethod, _sClsType, _sInstance, OnGetClass, OnGetMethon, OnGetInstance,
        OnExecuteMethod, OnClearList)

namespace {

constexpr const char* kResultTitle = "运行结果:";

void LogFailure(const std::exception& failure) {
    const auto* error = dynamic_cast<const Error*>(&failure);
    qv::log().Error(failure.what());
    qv::log().Error(LogLine{LogType::Error, {}, error ? error->where() : Log::Where::current()}.trace());
}

} // namespace

EleNode DebugPageTest::GetNode() {
    return {"SubPage_Test",
            {Line({Label("反射调用方法:选获取类和方法,实例看需求,之后点击运行")}),
             LookupLine("运行类:", "KXPackage", _sClsType, {this, &DebugPageTest::OnGetClass}, "LabelLayoutClass"),
             LookupLine("运行方法:", "IsPluginShopEnable", _sMethod, {this, &DebugPageTest::OnGetMethon},
                        "LabelLayoutMethod"),
             LookupLine("运行实例获取:", "qv.get_package", _sInstance, {this, &DebugPageTest::OnGetInstance},
                        "LabelLayoutInstance"),
             Line({EleStyle::LabelLayout(kResultTitle, "LabelLayoutResult", kFontSize)}),
             Line({Push("清理参数", {this, &DebugPageTest::OnClearList}),
                   Push("结果赋值给实例", {this, [this] { SetInstance(resultObj); }}),
                   Push("运行", {this, &DebugPageTest::OnExecuteMethod})}),
             Line({Label("反射调用.方法参数")}), ParamButtonLine({"bool", "byte", "short"}),
             ParamButtonLine({"int", "long", "string"}), EleNode("ParamListContainer")}};
}

EleNode DebugPageTest::LookupLine(std::string title, std::string content, std::string& value, Action lookUp,
                                  std::string labelName) {
    const auto commit = [&value](const std::string& text) { value = text; };
    return Line(
        {EleStyle::InputFieldLayout(std::move(title), std::move(content), {this, commit}, "InputFieldLayoutSize"),
         Push("获取", std::move(lookUp), "ButtonLayoutGet"),
         EleStyle::LabelLayout("输出:", std::move(labelName), kFontSize)});
}

EleNode DebugPageTest::ParamButtonLine(std::initializer_list<std::string> typeNames) {
    std::vector<EleNode> buttons;
    for (const std::string& typeName : typeNames) {
        const auto add = [this, typeName] { GenerateParamNode(*paramListContainer, typeName); };
        buttons.push_back(Push(typeName, {this, add}, "ButtonLayoutGet"));
    }
    return Line(std::move(buttons));
}

Styles DebugPageTest::GetStyles() {
    const std::string line = "SubPage_Test/LineLayout";
    Styles styles;
    styles["SubPage_Test"] = Column(false).FitHeight();
    styles[line] = Row(30);
    styles[line + "/InputFieldLayoutSize"].Size(0, 30);
    for (const char* cell : {"/InputFieldLayoutSize", "/ButtonLayoutGet", "/LabelLayoutClass", "/LabelLayoutMethod",
                             "/LabelLayoutInstance"}) {
        styles[line + cell].With<LayoutElement>([](LayoutElement& element) { element.preferredWidth(100); });
    }
    styles["SubPage_Test/ParamListContainer"] =
        Column(false).FitHeight().With<VerticalLayoutGroup>([](LayoutGroup& group) { group.padding({}); });
    return styles;
}

void DebugPageTest::ExOperation() {
    paramListContainer = transform().Find("ParamListContainer");
    methodInputField =
        transform().Find("LineLayout/LabelLayoutMethod")->parent()->GetComponentInChildren<InputField>(true);
    txt_result = Find<Text>("LineLayout/LabelLayoutResult/text_title");
    _sMethod = "GetVersionName";
    _sClsType = "PackageCommon";
    _sInstance = "qv.package";
}

void DebugPageTest::OnGetClass() {
    curType = TAssembly::GetType(_sClsType);
    ShowFound("LabelLayoutClass", curType ? curType->fullName() : "");
}

void DebugPageTest::OnGetMethon() {
    if (!curType) {
        OnGetClass();
    }
    const Method* method = FindPublicMethod(curType, _sMethod);
    if (method && method->isAmbiguous()) {
        qv::log().Error(fmt::format("{}.{} is ambiguous: it has several overloads.", curType->fullName(), _sMethod));
        return;
    }
    curMethod = method;
    ShowFound("LabelLayoutMethod", curMethod ? curMethod->signature() : "");
}

void DebugPageTest::OnGetInstance() { SetInstance(FindInstance(_sInstance).value_or(curInstance)); }

void DebugPageTest::OnExecuteMethod() {
    if (!curType) {
        qv::log().Info("当前类型为null,不可执行");
    }
    if (!curMethod) {
        qv::log().Info("当前方法为null,不可执行");
        return;
    }
    try {
        resultObj = curMethod->Invoke(curInstance.object(), GetParams());
    } catch (const std::exception& failure) {
        LogFailure(failure);
        txt_result->text("");
        return;
    }
    const std::string report = kResultTitle + resultObj.ToString();
    if (resultObj.isObject() ? resultObj.object() != nullptr : !resultObj.empty()) {
        txt_result->text(report);
    }
    qv::log().Info(report);
}

void DebugPageTest::OnClearList() {
    _lParams.clear();
    methodInputField->text(_sMethod);
    for (int i = paramListContainer->childCount() - 1; i >= 0; --i) {
        paramListContainer->GetChild(i)->sceneObject().Destroy();
    }
}

void DebugPageTest::GenerateParamNode(Transform& parent, const std::string& typeName) {
    // A line that has been cleared away may still report the end of its editing.
    const auto commit = [this, index = _lParams.size()](const std::string& text) {
        if (index < _lParams.size()) {
            _lParams[index].text = text;
        }
    };
    _lParams.push_back({.type = typeName});
    EleNode line{
        "LineLayout", {EleStyle::InputFieldLayout(typeName + " : ", "", {this, commit}, "InputFieldLayout")}, Row(40)};
    Utils::GenerateNodes({&line, 1}, {}, parent, "");
}

void DebugPageTest::ShowFound(const std::string& labelName, std::string_view text) const {
    Find<Text>("LineLayout/" + labelName + "/text_title").text(text);
}

void DebugPageTest::SetInstance(Value instance) {
    curInstance = std::move(instance);
    ShowFound("LabelLayoutInstance", curInstance.ToString());
}

} // namespace QV::DebugPanel
