#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/view/BaseNode.h"

namespace QV {

/// The switches for sound and vibration, with a slot for the remove-ads button. Each switch is a pair of buttons, of
/// which the one that names the present state is shown. Any child may be missing.
class LayoutMainSDK final : public BaseNode {
public:
    void updateView();

private:
    void qv_Awake() override;

    void onClick_BtnAudioOpen();
    void onClick_BtnAudioClose();
    void onClick_BtnVibrateOpen();
    void onClick_BtnVibrateClose();

    static void SetActive(const Ref<Transform>& node, bool isActive);

    Ref<Transform> BtnCloseAd;
    Ref<Transform> BtnAudioOpen;
    Ref<Transform> BtnAudioClose;
    Ref<Transform> BtnVibrateOpen;
    Ref<Transform> BtnVibrateClose;

    REFLECTED
};

} // namespace QV
