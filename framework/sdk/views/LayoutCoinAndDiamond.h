#pragma once

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/view/BaseNode.h"

namespace QV {

class TEventArgs;

/// The gold and diamond labels, which follow the wallet while they are enabled. Any child may be missing.
class LayoutCoinAndDiamond final : public BaseNode {
public:
    /// Shows the balance of that kind of money, or both.
    void UpdateMoneyText(const std::string& sTypeString = {});

private:
    void qv_OnEnable() override;
    void qv_OnDisable() override;

    void onEvent_ItemAddAnimStart(TEventArgs& eventArgs);
    void onEvent_ItemAddAnimEnd(TEventArgs& eventArgs);

    Ref<Transform> ImgGold;
    Ref<Text> LblGoldCount;
    Ref<Transform> ImgDiamond;
    Ref<Text> LblDiamondCount;
    Ref<Button> BtnGold;
    Ref<Button> BtnDiamond;

    REFLECTED
};

} // namespace QV
