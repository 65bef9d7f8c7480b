#pragma once

#include "engine/ui/widgets/Button.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/view/BaseNode.h"
#include "framework/sdk/pay/PayCommon.h"

namespace QV {

/// The remove-ads button. It shows only while the store sells the removal and ads are still on.
class LayoutCloseAd final : public BaseNode {
public:
    /// What a tap buys; whether the button shows does not depend on it.
    std::string sCloseAdProductId = PayCommon::kCloseAdProductId;

    void initAdBtnState();
    void ClickCloseAd();

private:
    void qv_Awake() override;
    void qv_Start() override;
    void qv_OnDestroy() override;

    void onChangeCloseAdStatus(TEventArgs& e);

    Ref<Button> _button;
    Ref<PayCommon> _payCommon;

    REFLECTED
};

} // namespace QV
