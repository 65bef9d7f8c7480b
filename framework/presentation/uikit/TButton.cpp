/*
 * Connects buttons and toggles to handler methods found by name, and adds sound and analytics.
 * BindBtn looks the handler up once and stores it in a Binding that the listener captures; a click
 * then goes through _invokeBtn, which holds back quick repeats. Analytics names a button by its
 * view and node, caches that path by button key, and leaves out buttons whose key or path is in
 * the filter.
 */
#include "framework/presentation/uikit/TButton.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/kernel/time/ITimeCommon.h"
#include "framework/kernel/util/TString.h"
#include "framework/kernel/view/TClass.h"
#include "framework/presentation/audio/IAudioCommon.h"
#include "framework/presentation/window/WindowLogic.h"
#include "framework/sdk/analytics/EnumMobClickType.h"
#include "framework/sdk/analytics/IMobClickCpp.h"

#include <fmt/format.h>

namespace QV {

using TButton = qv::ui::TButton;

REFLECT(TButton, ModuleAbstract, bOpenMobClick, Shutdown)

namespace {

std::string KeyOf(const Transform& node) {
    return fmt::format("{}.{}{}", node.objectId().index, node.objectId().generation, node.name());
}

// A view "Shop(Clone)" with a node "buy" gives "Shop_buy", so copies of a view share one path.
std::string PathOf(const Component& view, const Transform& node) {
    return TString::Replace(view.name() + "_" + node.name(), "(Clone)", "");
}

// The enclosing window is preferred to a nearer view, so buttons in nested views are reported
// under their window. One leading '$' is dropped; without an owner the path is empty.
std::string AnalyticsPathOf(const Transform& node) {
    Ref<BaseNode> owner = node.GetComponentInParent<WindowLogic>();
    if (!owner) {
        owner = node.GetComponentInParent<BaseNode>();
    }
    const std::string path = owner ? PathOf(*owner, node) : "";
    return path.substr(path.starts_with('$') ? 1 : 0);
}

} // namespace

void TButton::BindBtn(Transform& node, const Type& type, BaseNode& instance, std::string_view sChildName) {
    const Ref<Button> button = node.GetComponent<Button>();
    const Ref<Toggle> toggle = node.GetComponent<Toggle>();
    if (!button && !toggle) {
        return;
    }
    const std::string name(sChildName.empty() ? node.name() : sChildName);
    const Binding binding{node, instance, name,
                          TClass::GetMethodInfo(type, "onClick_" + name, true, &BaseNode::StaticType())};
    if (binding.handler && button) {
        // Without this, binding a node twice would leave two listeners for one click.
        button->onClick.Clear();
        button->onClick.Add({this, [this, binding] {
                                 _invokeBtn(binding, {});
                                 onAudioAndMobClick(*binding.node);
                             }});
    } else if (binding.handler) {
        toggle->onValueChanged.Clear();
        toggle->onValueChanged.Add({this, [this, binding](bool isOn) {
                                        // The handler is given either state, but only switching on
                                        // is reported, and no sound is played here.
                                        if (isOn) {
                                            _btnMobClick(*binding.node);
                                        }
                                        _invokeBtn(binding, std::array{Value(isOn)});
                                    }});
    }
}

void TButton::onAudioAndMobClick(const Transform& node, bool bValue) {
    if (bValue) {
        _onClickBtnAudio(node.name());
        _btnMobClick(node);
    }
}

void TButton::noMobClick(const BaseNode& instance, const Transform& btnNode) {
    _lFilterCode.insert({KeyOf(btnNode), PathOf(instance, btnNode)});
}

void TButton::Shutdown() {
    _dCacheBtnPath.clear();
    _lFilterCode.clear();
}

void TButton::_invokeBtn(const Binding& binding, std::span<const Value> arguments) {
    if (!binding.view) {
        return;
    }
    const std::int64_t now = qv::time().GetDateTime();
    const std::int64_t last = binding.view->dBtnClickCollTime[binding.name];
    // A last click in the future means that the clock was set back, and counts as none.
    const bool isTooSoon = last <= now && now - last <= SDKConfig::instance().iClickInterval;
    // With an interval of 300 and a last click at 1000, clicks at 1200 and 1300 are dropped and
    // one at 1301 passes. A dropped click leaves the time as it was, so steady tapping does not
    // lock the button. A name containing "NoClickCombo" skips the limit.
    if (!isTooSoon || binding.name.find("NoClickCombo") != std::string::npos) {
        binding.handler->Invoke(binding.view.Get(), arguments);
        binding.view->dBtnClickCollTime[binding.name] = now;
    }
}

void TButton::_onClickBtnAudio(const std::string& name) {
    constexpr std::string_view kOwnSound = "$ClickAudio_";
    // "$ClickAudio_Coin" plays "Coin"; "NoClickAudio" anywhere in the name keeps the button
    // silent.
    if (name.find("NoClickAudio") == std::string::npos) {
        qv::audio().Play(name.starts_with(kOwnSound) ? TString::Replace(name, kOwnSound, "") : "DefaultBtnClicked");
    }
}

void TButton::_btnMobClick(const Transform& node) {
    const std::string key = KeyOf(node);
    if (!bOpenMobClick || !qv::bInitComplete || _lFilterCode.contains(key)) {
        return;
    }
    const auto [entry, isNew] = _dCacheBtnPath.try_emplace(key);
    // The search through the parents is done once per button key, and an empty result is cached
    // too. A button moved to another view later keeps its first path.
    if (isNew) {
        entry->second = AnalyticsPathOf(node);
    }
    if (const std::string& path = entry->second; !path.empty() && !_lFilterCode.contains(path)) {
        qv::mobClick().Event(Events::EnumMobClickType::Button_Click, path, false, true);
        qv::mobClick().Event(Events::EnumMobClickType::Button_DedupClick, path, true, true);
    }
}

} // namespace QV
