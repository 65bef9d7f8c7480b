/*
 * Puts localized text on labels and input fields and bundles small operations on scene objects.
 * The text setters work in two steps: LanguageText turns a key and arguments into a text, and
 * SetText finds the component to receive it. An absent text between the two means that the target
 * keeps what it shows. Null targets are logged rather than dereferenced.
 */
#include "framework/kernel/util/EngineExtension.h"

#include "engine/scene/Scene.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/TMath.h"
#include "framework/presentation/entity/IPrefabCommon.h"
#include "framework/presentation/language/ILanguageCommon.h"

namespace QV {

namespace {

std::optional<std::string> LanguageText(std::string_view key, std::span<const Value> arguments) {
    constexpr std::size_t kMaxArguments = 5;
    // Comes before the argument count, so an empty key clears the target whatever arguments are
    // passed.
    if (key.empty()) {
        return "";
    }
    if (arguments.size() > kMaxArguments) {
        return std::nullopt;
    }
    const std::string text = qv::language().Get(key);
    // Without arguments the text skips formatting, so braces in it stay as written.
    return arguments.empty() ? text : TString::format(text, arguments);
}

void SetText(const Ref<Component>& target, const std::optional<std::string>& text) {
    if (!target) {
        qv::log().Error("SetLabelValue:{0} is null", target);
    } else if (const auto label = target->GetComponent<Text>()) {
        label->text(text.value_or(label->text()));
    } else if (const auto field = target->GetComponent<InputField>()) {
        field->text(text.value_or(field->text()));
    } else {
        qv::log().Error("SetLabelValue:" + target->name() + "  no find cc.Label");
    }
}

} // namespace

void EngineExtension::SetLabelValue(const Ref<Component>& target, std::string_view sLanguageKey,
                                    std::initializer_list<Value> lParams) {
    SetText(target, LanguageText(sLanguageKey, lParams));
}

void EngineExtension::setLabelValue(const Ref<Text>& label, std::string_view sLanguageKey,
                                    std::initializer_list<Value> lParams) {
    // Checked here so that the log names this function and not SetLabelValue.
    if (label) {
        SetLabelValue(label, sLanguageKey, lParams);
    } else {
        qv::log().Error("setLabelValue:{0} is null", label);
    }
}

bool EngineExtension::SetPlaceHolder(const Ref<Component>& target, std::string_view sLanguageKey,
                                     std::initializer_list<Value> lParams) {
    if (!target) {
        qv::log().Error("SetPlaceHolder:{0} is null", target);
    }
    const Ref<InputField> field = target ? target->GetComponent<InputField>() : nullptr;
    if (field) {
        setLabelValue(field->placeholder().As<Text>(), sLanguageKey, lParams);
    }
    // Reports only that an input field was found, not that its placeholder text changed.
    return bool(field);
}

void EngineExtension::SetLabelGoldValue(const Ref<Component>& target, std::int64_t iCount) {
    // The formatted amount goes straight to SetText, with no language lookup. A double holds whole
    // numbers exactly up to 2^53.
    SetText(target, TMath::FormatCurrency(double(iCount)));
}

Ref<Component> EngineExtension::GetOrAddComponent(SceneObject& object, const Type& type) {
    // A component already present is returned as it is, so repeated calls do not stack duplicates.
    const Ref<Component> present = object.GetComponent(type);
    return present ? present : object.AddComponent(type);
}

void EngineExtension::SetLayerRecursively(SceneObject& object, int layer) {
    object.Walk(true, [layer](SceneObject& each) { each.layer(layer); });
}

void EngineExtension::DestroyAllChildren(SceneObject& object) {
    // Both calls to the prefab module must precede the loop, while the children are still there
    // for it to deal with.
    qv::prefab().HideEntityByGameObj(object, {});
    qv::prefab().ReleaseGameObject(object);
    for (const auto& child : object.children()) {
        child->Destroy();
    }
}

bool EngineExtension::InScene(const SceneObject& object) { return object.scene().isLoaded(); }

Ref<Toggle> EngineExtension::GetActiveTogglesByZero(const ToggleGroup& group) { return group.activeToggle(); }

void EngineExtension::LookAt2D(Transform& transform, Vec2 lookAtPoint2D) {
    // Borrowing the transform's own height keeps it from tilting: at height 2, the point (3, 4)
    // becomes (3, 2, 4).
    transform.LookAt(ToVector3(lookAtPoint2D, transform.position().y));
}

} // namespace QV
