/*
 * Draws a mock banner from an image and a caption under one root node. The root is built hidden on
 * first need and then reused: showing and hiding toggle it, and SetBannerPosition moves its parts
 * to the top or bottom edge. Shutdown destroys it.
 */
#include "framework/sdk/simulation/Simulation_Banner.h"

#include "engine/reflect/Reflect.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/sdk/simulation/Simulation_Tool.h"

namespace QV {

namespace {

constexpr int kSortingOrder = 30500;
constexpr float kHeight = Simulation_Banner::iBannerHeight;

Ref<Transform> BuildStrip() {
    Ref<Transform> root = SceneObject::Create("Banner")->transform();
    Simulation_Tool::AddToTopPersistCanvas(root, kSortingOrder);
    root->localScale(Vec3(1));

    const auto width = float(Screen::width());
    const Ref<Image> strip = Simulation_Tool::CreateImage(width, kHeight, {0, 0, 1, 0.3f});
    // The argument after the text comes to 100 * 3 / 5 = 60. The order matters in whole numbers,
    // as 3 / 5 alone would give 0.
    const Ref<Text> caption = Simulation_Tool::CreateText(width, kHeight, "模拟横幅",
                                                          Simulation_Banner::iBannerHeight * 3 / 5, {1, 0, 0, 0.5f});
    caption->alignment(TextAnchor::MiddleCenter);
    for (const Ref<Graphic>& part : std::initializer_list<Ref<Graphic>>{strip, caption}) {
        part->transform().SetParent(root, false);
        // Neither part catches pointer rays, so taps pass through to what lies beneath.
        part->raycastTarget(false);
    }
    root->sceneObject().SetActive(false);
    return root;
}

} // namespace

REFLECT(Simulation_Banner, ModuleAbstract, bTop, ShowBanner, HideBanner, SetBannerPosition)

void Simulation_Banner::Shutdown() {
    // The handle is emptied first, so a second Shutdown does nothing and a later root() builds a
    // new strip.
    if (const Ref<Transform> strip = std::exchange(_nodeRoot, nullptr)) {
        strip->sceneObject().Destroy();
    }
}

void Simulation_Banner::ShowBanner() {
    if (Simulation_Tool::IsShowSimulation()) {
        qv::log().Dev("Simulation_AD_Banner ShowBanner");
        root().sceneObject().SetActive(true);
        // The configured edge is applied at each show, replacing one set earlier through
        // SetBannerPosition.
        SetBannerPosition(SDKConfig::instance().bBannerLeftTop);
    }
}

void Simulation_Banner::HideBanner() {
    qv::log().Dev("Simulation_AD_Banner HideBanner");
    root().sceneObject().SetActive(false);
}

void Simulation_Banner::SetBannerPosition(bool top) {
    bTop = top;
    const float edge = top ? 1 : 0;
    for (const auto& child : root().sceneObject().children()) {
        RectTransform& part = *child->GetComponent<RectTransform>();
        // The anchors span the full width, so the offsets set only the height. At the top, anchors
        // and pivot sit at y = 1 and the offsets run from -100 to 0, hanging the strip below the
        // edge; at the bottom they sit at 0 and run from 0 to 100.
        part.anchorMin({0, edge});
        part.anchorMax({1, edge});
        part.pivot({0.5f, edge});
        part.offsetMin({0, top ? -kHeight : 0});
        part.offsetMax({0, top ? 0 : kHeight});
    }
}

Transform& Simulation_Banner::root() {
    if (!_nodeRoot) {
        _nodeRoot = BuildStrip();
    }
    return *_nodeRoot;
}

} // namespace QV
