#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/presentation/window/WindowLogic.h"

namespace QV {

namespace Comp {
class MaskImage;
}

/// Base of popups: it dims what lies behind it, fades in and out in real time, and takes no clicks while it fades.
class WindowNotify : public WindowLogic {
public:
    void OnInit(const Value& userData) override;
    /// Closes the window when it has faded out. Showing it again before that keeps it open.
    void Hide(const Value& userData = {}, bool bDestroy = false) override;

protected:
    void OnOpening() override;
    virtual void onClick_BtnClose() { Hide(); }

    bool bFadeAlpha = true;
    bool bClosing = false; ///< False only while it is fully open.

private:
    Routine FadeIn();
    Routine FadeOut(Value userData, bool bDestroy);
    void Block(bool isBlocking) const;

    Ref<Comp::MaskImage> _blocker;

    REFLECTED
};

} // namespace QV
