#pragma once

#include "engine/ui/text/Text.h"
#include "framework/kernel/Prelude.h"
#include "framework/presentation/window/WindowLogic.h"

namespace QV {

/// The toast: it pops the text of a language key up, lets it rise and fade in real time, and closes itself. It lies
/// over every window and overlay, so that it is seen over whatever raised it.
class QVTip final : public WindowLogic {
public:
    void OnInit(const Value& userData) override;
    void OnShow(const Value& userData) override;
    void OnHide(const Value& userData) override;

private:
    Routine Play();

    Ref<Text> TxtContent;
    Vec3 pos{0, 120, 0}; ///< Where the rise ends.
    float fScaleTime = 0.2f;
    float fMoveTime = 0.5f;
    float fAlphaTime = 0.25f;

    REFLECTED
};

} // namespace QV
