#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/kernel/Prelude.h"

#include <optional>

namespace QV::Comp {

/// Plays steps of scale, alpha and position on its object's canvas group each time it is enabled.
class ScaleAlphaAnim final : public Component {
public:
    struct AniParamInfo {
        float scale = 1;
        float alpha = 1;
        Vec3 pos{0};
        float time = 0; ///< Real seconds.

        REFLECT_RECORD(AniParamInfo, scale, alpha, pos, time)
    };

    bool bLoop = false;
    bool bPosMove = false;
    float delayTime = 0;                ///< Game seconds before the first pass.
    std::vector<AniParamInfo> playList; ///< The initial state, which leaves the list at the start, then the steps.
    Action funcCallBack;                ///< Runs after each pass.

    /// Starts over, unless a play is under way and a loop is asked for.
    void PlayAnim(std::optional<bool> loop = {});
    Routine FadeToMove(float fScale, float fAlpha, Vec3 pos, float duration);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Routine Play();
    void ApplyInitialState();
    void Apply(Vec3 scale, float alpha);

    Ref<CanvasGroup> _canvasGroup;
    float originAlpha = 1; // The alpha last set.
    std::optional<AniParamInfo> initParam;
    bool bPlaying = false;

    REFLECTED
};

} // namespace QV::Comp
