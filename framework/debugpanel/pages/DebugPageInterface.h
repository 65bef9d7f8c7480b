#pragma once

#include "framework/debugpanel/panels/DebugPageBase.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// Drives ads and the wallet by hand. Built anew at every showing, so that its switches are fresh.
class DebugPageInterface final : public DebugSubPageBase {
public:
    std::string sName() const override { return "调试"; }
    int iOrder() const override { return 1; }
    EleNode GetNode() override;
    Styles GetStyles() override;

private:
    void OnDisable() override;

    REFLECTED
};

} // namespace QV::DebugPanel
