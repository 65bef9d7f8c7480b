#pragma once

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/debugpanel/list/ScrollViewNodeBase.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// A row of the console: a toggle whose title is the log line.
class LogScrollItemNode final : public List::ScrollViewNodeBase {
public:
    Ref<Text> text_content;
    Ref<Toggle> toggle;
    Delegate<void(LogScrollItemNode&, bool)> OnToggled;

private:
    bool bBindClassInstance() const override { return false; }
    void OnInit() override;
    void OnHide(const Value& userData) override;
    void QVOnDisable() override { OnToggled = nullptr; }
    void QVOnDestroy() override { OnToggled = nullptr; }
    void OnToggleValueChanged(bool isOn) { OnToggled(*this, isOn); }

    REFLECTED
};

} // namespace QV::DebugPanel
