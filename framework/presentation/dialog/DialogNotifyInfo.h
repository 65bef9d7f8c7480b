#pragma once

#include "engine/core/Delegate.h"
#include "engine/reflect/Value.h"
#include "framework/kernel/Prelude.h"

namespace cfg {

/// What a window can be opened with.
struct BaseLayerInfo {
    Engine::Action FunShowCall;
    Engine::Action FunHideCall;
};

struct WindowOpenParam : BaseLayerInfo {
    Engine::Value userData;
};

/// What the dialog shows and does. Its texts are language keys.
struct DialogNotifyInfo : BaseLayerInfo {
    std::string SContent;
    std::string STitle = "Notify";
    bool BNeedSelect = true; ///< Whether there is a cancel button.
    Engine::Action FunConfirm;
    std::string SConfirmTxt = "ClickSure";
    Engine::Action FunCancel;
    std::string SCancelTxt = "ClickCancel";
};

} // namespace cfg
