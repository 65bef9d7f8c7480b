/*
 * Takes the game into a match and back to the menu on behalf of the windows. CreateMap shows a map
 * entity and removes it again if its setup did not finish, while ReturnToMenu only sends events
 * and leaves the work to their listeners.
 */
#include "game/windows/TStaticFunc.h"

#include "engine/core/Log.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/entity/IPrefabCommon.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "framework/sdk/ads/IAdsCommon.h"
#include "game/map/prefab_map.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"

#include <fmt/format.h>

bool TStaticFunc::CreateMap() {
    constexpr int kMapCount = 5;
    // The maps repeat every five levels: level 5 gives map 5, and level 6 gives (6 - 1) % 5 + 1 =
    // map 1.
    const std::string id =
        fmt::format("{}{}", LocalKey::Prefab::prefab_map, (SaveManager::instance().gameLevel() - 1) % kMapCount + 1);
    // A show that throws has already made the entity.
    const int entityId = qv::prefab().CreateSerialId();
    Guard([&] { qv::prefab().ShowPrefabSync(entityId, id, nullptr, {}); });
    const Ref<QV::IEntity> entity = qv::prefab().GetEntity(entityId);
    // The entity's existence is not enough, since a show may fail halfway; only a finished setup
    // counts.
    if (const Ref<prefab_map> map = entity.As<prefab_map>(); map && map->isSetUp()) {
        return true;
    }
    if (entity) {
        qv::log().Error("The map {0} could not be set up", id);
        // The figures that it placed go with it.
        Guard([&] { qv::prefab().HidePrefabEntity(entityId); });
    }
    return false;
}

void TStaticFunc::ReturnToMenu() {
    qv::events().Event(LocalKey::Event::HideMap);
    qv::events().Event(LocalKey::Event::ShowBtn);
}

void TStaticFunc::OfferInterstitial() {
    if (qv::ad().IsFullscreenReady()) {
        qv::window().ShowWindow(LocalKey::Window::LayerFullscreenAds);
    }
}
