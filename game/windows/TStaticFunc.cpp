#include "game/windows/TStaticFunc.h"

#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/entity/IPrefabCommon.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "framework/sdk/ads/IAdsCommon.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"

#include <fmt/format.h>

void TStaticFunc::CreateMap() {
    constexpr int kMapCount = 5;
    const int map = (SaveManager::instance().gameLevel() - 1) % kMapCount + 1;
    qv::prefab().ShowPrefabSync(fmt::format("{}{}", LocalKey::Prefab::prefab_map, map));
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
