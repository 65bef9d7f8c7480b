/*
 * Runs the sound and vibration switches of a main screen and gives the remove-ads slot its
 * behaviour. Each click handler changes the setting in its module and then calls updateView, which
 * reads the setting back, so the buttons follow the modules and no copy is kept here.
 */
#include "framework/sdk/views/LayoutMainSDK.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/EngineExtension.h"
#include "framework/presentation/audio/IAudioCommon.h"
#include "framework/sdk/bridge/IPackageCommon.h"
#include "framework/sdk/views/LayoutCloseAd.h"

namespace QV {

REFLECT(LayoutMainSDK, BaseNode, BtnCloseAd, BtnAudioOpen, BtnAudioClose, BtnVibrateOpen, BtnVibrateClose, updateView,
        onClick_BtnAudioOpen, onClick_BtnAudioClose, onClick_BtnVibrateOpen, onClick_BtnVibrateClose)

void LayoutMainSDK::qv_Awake() {
    BaseNode::qv_Awake();
    if (BtnCloseAd) {
        EngineExtension::GetOrAddComponent<LayoutCloseAd>(BtnCloseAd->sceneObject());
    }
    updateView();
}

void LayoutMainSDK::updateView() {
    const bool isAudible = qv::audio().IsSoundAndMusicOpen();
    SetActive(BtnAudioOpen, isAudible);
    SetActive(BtnAudioClose, !isAudible);
    const bool vibrates = qv::package().IsVibrate();
    SetActive(BtnVibrateOpen, vibrates);
    SetActive(BtnVibrateClose, !vibrates);
}

// The Open button is visible while sound is on, so tapping it turns sound off; the other three
// handlers follow the same pattern.
void LayoutMainSDK::onClick_BtnAudioOpen() {
    qv::audio().CloseSoundAndMusic();
    updateView();
}

void LayoutMainSDK::onClick_BtnAudioClose() {
    qv::audio().OpenSoundAndMusicOpen();
    updateView();
}

void LayoutMainSDK::onClick_BtnVibrateOpen() {
    qv::package().SetIsVibrate(false);
    updateView();
}

void LayoutMainSDK::onClick_BtnVibrateClose() {
    qv::package().SetIsVibrate(true);
    updateView();
}

void LayoutMainSDK::SetActive(const Ref<Transform>& node, bool isActive) {
    // Missing children are skipped here, which spares updateView a check for each button.
    if (node) {
        node->sceneObject().SetActive(isActive);
    }
}

} // namespace QV
