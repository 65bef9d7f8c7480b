#pragma once

#include "game/Prelude.h"
#include "game/windows/lists/ListView.h"

namespace QV {
class TEventArgs;
} // namespace QV

/// The rank list. It opens on the player's row and follows it when the player climbs.
class RankListView final : public ListView {
    std::string dataCountText() const override;
    int homeIndex() const override;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateRank(QV::TEventArgs&) { ScrollTo(homeIndex()); }

    REFLECTED
};
