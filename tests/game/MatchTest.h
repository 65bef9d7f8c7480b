#pragma once

#include "framework/presentation/entity/IPrefabCommon.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "game/actors/prefab_hide.h"
#include "game/actors/prefab_player.h"
#include "game/actors/prefab_seek.h"
#include "game/map/prefab_map.h"
#include "game/state/GameManager.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"
#include "tests/support/FrameworkTest.h"

namespace Testing {

/// Matches on a bare, square map and behind blank windows. The computer's figures stand still until a test moves them.
class MatchTest : public FrameworkTest {
protected:
    void SetUp() override;

    /// Starts a match without a countdown. The seeker stands at the origin and faces along z; the hiders
    /// stand in a row well behind it.
    void StartMatch(GameStatus mode, int level = 1);
    void SkipHeadStart() { RunSeconds(Figure::kFrozenSeconds + 0.1); }
    void EndMatch();

    static void Raise(std::string_view event, const Value& payload = {});
    static void Move(const Component& figure, Vec3 position) { figure.transform().position(position); }
    /// Adds a wall, which the navigation mesh knows nothing of.
    Ref<BoxCollider> AddWall(Vec3 center, Vec3 size) const;

    /// Presses the middle of the screen and drags by that many pixels, as a thumb on the stick does.
    void HoldStick(Vec2 drag);
    void LetGo();

    Ref<Entity> ShowPickup(std::string_view id, Vec3 position) const;

    prefab_player& player() const { return *map->GetComponentInChildren<prefab_player>(); }
    prefab_seek& seeker() const { return *map->GetComponentInChildren<prefab_seek>(); }
    prefab_hide& hider(int slot) const { return *map->HidePos->GetChild(slot)->GetComponentInChildren<prefab_hide>(); }
    static GameManager& match() { return GameManager::instance(); }

    Ref<prefab_map> map;
    bool figuresWalk = false;
};

} // namespace Testing
