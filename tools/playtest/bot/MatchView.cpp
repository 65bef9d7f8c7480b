/*
 * Answers questions about the running match by looking up the player's figure, its map and the
 * main camera afresh on each call, so no reference is kept from one match to the next. The map is
 * found by climbing from the figure, and visibility is judged by projecting positions into the
 * screen's rectangle.
 */
#include "tools/playtest/bot/MatchView.h"

#include "engine/render/solid/Camera.h"
#include "engine/runtime/Screen.h"
#include "framework/presentation/entity/IPrefabCommon.h"
#include "game/state/GameManager.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"

#include <fmt/format.h>

namespace Playtest::MatchView {

namespace {

QV::IEntity& ThePlayer() {
    return *qv::prefab().GetEntity(
        fmt::format("{}{}", LocalKey::Prefab::prefab_player, SaveManager::instance().playerID()));
}

} // namespace

bool isPlaying() { return (IsHideMatch() || IsSeekMatch()) && !GameManager::instance().isGameStop; }

prefab_map& map() {
    const auto found = ThePlayer().GetComponentInParent<prefab_map>();
    return found ? *found : throw Error("no match runs");
}

Vec3 position() { return ThePlayer().transform().position(); }

std::vector<Ref<Transform>> VisibleIn(const Transform& container) {
    const Rect screen{Vec2(0), Vec2(Screen::size())};
    std::vector<Ref<Transform>> visible;
    for (const auto& child : container.sceneObject().children()) {
        // The child's origin decides alone: a body that reaches into the picture from an origin
        // outside it is left out.
        if (screen.Contains(Camera::main()->WorldToScreenPoint(child->transform().position()))) {
            visible.emplace_back(child->transform());
        }
    }
    return visible;
}

} // namespace Playtest::MatchView
