#pragma once

#include "engine/scene/Routine.h"
#include "framework/debugpanel/panels/DebugPageBase.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// Switches for music, sound and vibration.
class DebugPageReserve final : public DebugSubPageBase {
public:
    std::string sName() const override { return "预留"; }
    int iOrder() const override { return 3; }
    EleNode GetNode() override;
    Styles GetStyles() override;
    void ExOperation() override;

    /// Fetches the name of a catalog from `catalogPath`, and logs that catalog's path below `pluginHotPath`.
    static Routine LoadAssetsFile(std::string catalogPath, std::string pluginHotPath);

private:
    void Update() override;

    void ToggleMusic() const;
    void ToggleSound() const;

    // The states that the labels show.
    bool m_bMusic = false;
    bool m_bSound = false;
    Ref<Text> text_bMusic;
    Ref<Text> text_bSound;

    REFLECTED
};

} // namespace QV::DebugPanel
