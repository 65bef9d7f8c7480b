/*
 * Sizes the list by the configured number of ranks and, while enabled, listens for UpdateRank to
 * scroll to the player's row.
 */
#include "game/windows/lists/RankListView.h"

#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/qv.h"
#include "game/state/GameConfig.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"

REFLECT(RankListView, ListView)

std::string RankListView::dataCountText() const { return NumberText(GameConfig::instance().player_rank); }

// Ranks start at 1 and indices at 0, so rank 1 is row 0.
int RankListView::homeIndex() const { return SaveManager::instance().playerRank() - 1; }

void RankListView::OnEnable() {
    ListView::OnEnable();
    qv::events().On(LocalKey::Event::UpdateRank, {this, &RankListView::UpdateRank});
}

void RankListView::OnDisable() {
    // The events are only touched while the framework is up, as disabling can also happen outside
    // that time.
    if (qv::bInitComplete) {
        qv::events().Off(LocalKey::Event::UpdateRank, {this, &RankListView::UpdateRank});
    }
}
