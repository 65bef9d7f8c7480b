/*
 * Shows a rewarded video and passes its result on to one of two actions. When no video is ready,
 * neither action runs and only the return value tells the caller.
 */
#include "game/windows/RewardedVideo.h"

#include "framework/kernel/qv.h"
#include "framework/presentation/language/ILanguageCommon.h"
#include "framework/presentation/uikit/Ui.h"
#include "framework/sdk/ads/IAdsCommon.h"

bool ShowRewardedVideo(Action onWatched, Action onFailed) {
    if (!qv::ad().IsVideoReady()) {
        qv::ui::Tip(qv::language().Get("Video is not ready"));
        return false;
    }
    // Shared by both callbacks, which outlive this call. The flag is set before the action runs,
    // so a report that arrives during the action is ignored too.
    const auto isSettled = std::make_shared<bool>(false);
    qv::ad().ShowVideoAd(
        [isSettled, onWatched = std::move(onWatched)] {
            if (!std::exchange(*isSettled, true)) {
                onWatched();
            }
        },
        [isSettled, onFailed = std::move(onFailed)] {
            if (!std::exchange(*isSettled, true)) {
                qv::ui::Tip(qv::language().Get("Video playback failure"));
                onFailed();
            }
        });
    return true;
}
