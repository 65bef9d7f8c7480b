/*
 * Sets up a match on the map's nodes, keeps it supplied with pickups and clears it away. OnShow
 * checks the nodes, builds the navigation mesh, places seeker and hiders, and then starts two
 * routines that scatter coins and props. The routines limit themselves by goldNum and propNum in
 * GameManager, which Scatter raises when it spawns something. HideMap stops the routines, hides
 * what stands on the map, resets the counts and has the map destroyed.
 */
#include "game/map/prefab_map.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "framework/kernel/Loom.h"
#include "framework/presentation/entity/IPrefabCommon.h"
#include "game/actors/prefab_hide.h"
#include "game/map/MapGround.h"
#include "game/state/GameManager.h"
#include "game/state/LevelRules.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"

#include <fmt/format.h>

namespace {

using Prefab = LocalKey::Prefab;

// Both clocks start at 2, so the first coins are due after 3 seconds of play instead of 5, and the
// first prop after 5 instead of 7.
constexpr float kSpawnClockStart = 2;
constexpr float kCoinSeconds = 5;
constexpr int kCoinsAtOnce = 2;
constexpr int kMaxCoins = 10;
constexpr float kPropSeconds = 7;
constexpr int kMaxProps = 3;
constexpr int kPropTypes = 3;
constexpr int kSeekersPropType = 1;
constexpr int kHiderLooks = 4;
constexpr int kSeekerLooks = 3;
constexpr int kFirstLevelOfAllSeekers = 6;

std::string Numbered(std::string_view prefab, int number) { return fmt::format("{}{}", prefab, number); }

/// A match that lacks one of its figures would be won or lost by waiting.
Ref<QV::IEntity> ShowFigure(std::string_view prefab, int look, const Ref<Transform>& parent) {
    const Ref<QV::IEntity> figure = qv::prefab().ShowPrefabSync(Numbered(prefab, look), parent, {});
    if (!figure) {
        // The throw leaves OnShow before it sets _isSetUp, so isSetUp() stays false for a match
        // without its figures.
        throw Error(fmt::format("the map cannot show {}", Numbered(prefab, look)));
    }
    return figure;
}

/// Shows a pickup at a random walkable point, and counts it at once.
void Scatter(std::string_view prefab, int type, const Ref<Transform>& container, int& count) {
    constexpr float kSearchDistance = 10;
    // If no walkable point lies within the search distance, nothing is shown and the count stays
    // as it was, which leaves the place free for a later round.
    if (const auto point = NavMesh::SamplePosition(prefab_map::GetTargetPoint(), kSearchDistance)) {
        qv::prefab().ShowPrefab(Numbered(prefab, type), container, *point);
        // The pickup may still be loading here. Counting it only on arrival would let the spawners
        // overshoot their caps.
        ++count;
    }
}

/// Tries each child once.
void HideEntitiesIn(const Transform& container, std::string_view failureText) {
    // Collected first, because hiding an entity may change the list of children that is being
    // walked.
    std::vector<Ref<QV::Entity>> entities;
    for (const auto& child : container.sceneObject().children()) {
        if (const auto entity = child->GetComponent<QV::Entity>()) {
            entities.push_back(entity);
        }
    }
    for (const auto& entity : entities) {
        try {
            entity->Hide();
        } catch (const std::exception& error) {
            // One failure does not keep the others from being hidden. Without a text from the
            // caller, the log gets the exception's own.
            Log::Info(failureText.empty() ? error.what() : failureText);
        }
    }
}

/// Pickups that are still loading have been counted, but will never be hidden.
void CancelLoadingPickups() {
    // These numbers must match the types that CreateCoin and CreateProp draw: coins count from 1,
    // props from 0.
    for (const int type : {1, 2}) {
        qv::prefab().HideLoadingByPrefabId(Numbered(Prefab::prefab_coin, type));
    }
    for (int type = 0; type < kPropTypes; ++type) {
        qv::prefab().HideLoadingByPrefabId(Numbered(Prefab::prefab_prop, type));
    }
    GameManager::instance().goldNum = 0;
    // The reset comes after the pickups are hidden, as Prop::OnHide lowers propNum: the other way
    // round, three hidden props would leave it at -3.
    GameManager::instance().propNum = 0;
}

} // namespace

REFLECT(prefab_map, QV::Entity, SeekPos, HidePos, steps, coins, prop, getprop, my_time, my_propTime)

void prefab_map::OnShow(const Value& userData) {
    Entity::OnShow(userData);
    // Cleared before the steps that can throw and set after the last of them, so only a complete
    // setup leaves it true.
    _isSetUp = false;
    RequireNodes();
    navMeshSurface = sceneObject().AddComponent<NavMeshSurface>();
    // The mesh has to exist before the spawners run, since Scatter samples it for walkable points.
    BuildNavMesh();
    CreateSeek();
    CreateHide();
    my_time = my_propTime = kSpawnClockStart;
    StartRoutine(CreateCoin());
    StartRoutine(CreateProp());
    _events.On(LocalKey::Event::HideMap, {this, &prefab_map::HideMap});
    _isSetUp = true;
}

void prefab_map::OnHide(const Value& userData) {
    Entity::OnHide(userData);
    StopAllRoutines();
    _events.OffAll();
}

Vec3 prefab_map::GetTargetPoint() { return RandomMapPoint(); }

void prefab_map::HideMap(QV::TEventArgs& /*e*/) {
    // Stopped first, or the spawners could go on filling the containers that are emptied below.
    StopAllRoutines();
    HideEntitiesIn(*SeekPos, {});
    // Walks all slots, including those CreateHide left empty, so each needs a first child whether
    // it is used or not.
    for (int slot = 0; slot < HidePos->childCount(); ++slot) {
        HideEntitiesIn(*HidePos->GetChild(slot)->GetChild(0), {});
    }
    HideEntitiesIn(*steps, "该足迹已隐藏");
    HideEntitiesIn(*coins, "该金币已隐藏");
    HideEntitiesIn(*prop, "该道具已隐藏");
    HideEntitiesIn(*getprop, "该道具已隐藏");
    CancelLoadingPickups();
    // The menu's figure stands where the map is, and the map is drawn until it is destroyed on a later frame.
    sceneObject().SetActive(false);
    qv::loom().DelayTimeBackCall({&sceneObject(), &SceneObject::Destroy}, 0);
    _events.OffAll();
}

/// Before anything is placed, so that a faulty map leaves no figure outside it.
void prefab_map::RequireNodes() const {
    for (const auto& [name, node] : {std::pair{"SeekPos", SeekPos},
                                     {"HidePos", HidePos},
                                     {"steps", steps},
                                     {"coins", coins},
                                     {"prop", prop},
                                     {"getprop", getprop}}) {
        if (!node) {
            throw Error(fmt::format("the map {} has no node {}", PrefabId(), name));
        }
    }
}

void prefab_map::BuildNavMesh() {
    navMeshSurface->RemoveData();
    navMeshSurface->BuildNavMesh();
}

void prefab_map::CreateSeek() const {
    const SaveManager& save = SaveManager::instance();
    if (IsHideMatch()) {
        // Below level 6 the seeker has look 1. From there on it is 1, 2 or 3, as the upper bound
        // of the integer range is exclusive.
        ShowFigure(Prefab::prefab_seek,
                   save.gameLevel() < kFirstLevelOfAllSeekers ? 1 : Random::Range(1, kSeekerLooks + 1), SeekPos);
    } else {
        ShowFigure(Prefab::prefab_player, save.playerID(), SeekPos);
    }
}

void prefab_map::CreateHide() const {
    // HidePos needs at least HiderCount() slots. In a hide match the player takes slot 0 and the
    // computer's hiders get ids from 1; in a seek match their ids start at 0.
    for (int slot = 0; slot < HiderCount(); ++slot) {
        const Ref<Transform> anchor = HidePos->GetChild(slot)->GetChild(0);
        if (slot == 0 && IsHideMatch()) {
            ShowFigure(Prefab::prefab_player, SaveManager::instance().playerID(), anchor);
        } else {
            ShowFigure(Prefab::prefab_hide, Random::Range(0, kHiderLooks), anchor).As<prefab_hide>()->id = slot;
        }
    }
}

Routine prefab_map::CreateCoin() {
    if (!IsHideMatch()) {
        co_return;
    }
    // The wait is the loop's own step, so that continue reaches it too: while the game is stopped
    // the clock stands still, but the routine still yields every frame.
    for (GameManager& match = GameManager::instance();; co_await NextFrame{}) {
        if (match.isGameStop) {
            continue;
        }
        my_time += Time::deltaTime();
        // At the cap the clock runs on, so once a coin is gone the next round can follow without
        // another 5 seconds of waiting.
        if (my_time >= kCoinSeconds && match.goldNum < kMaxCoins) {
            // The cap is tested for each coin: with 9 of 10 lying about, a round adds one coin
            // instead of two.
            for (int i = 0; i < kCoinsAtOnce && match.goldNum < kMaxCoins; ++i) {
                // About one coin in five is of type 2.
                Scatter(Prefab::prefab_coin, Random::value() > 0.8f ? 2 : 1, coins, match.goldNum);
            }
            my_time = 0;
        }
    }
}

Routine prefab_map::CreateProp() {
    for (GameManager& match = GameManager::instance();; co_await NextFrame{}) {
        if (match.isGameStop) {
            continue;
        }
        my_propTime += Time::deltaTime();
        if (my_propTime >= kPropSeconds && match.propNum < kMaxProps) {
            // A hide match takes all three types. A seek match keeps only type 1, so about two
            // draws in three place nothing, yet the clock below restarts all the same.
            if (const int type = Random::Range(0, kPropTypes); IsHideMatch() || type == kSeekersPropType) {
                Scatter(Prefab::prefab_prop, type, prop, match.propNum);
            }
            my_propTime = 0;
        }
    }
}
