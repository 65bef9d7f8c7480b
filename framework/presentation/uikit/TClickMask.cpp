/*
 * Blocks clicks by laying canvases with a covering image over the screen, and keeps them in
 * `_lCanvasNode`. An overlay is removed through EnableGlobalClick, which the owner, the overlay's
 * countdown or a click set up with AddClickHide may call. Empty references in the list count as
 * overlays that are gone.
 */
#include "framework/presentation/uikit/TClickMask.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/kernel/util/EngineExtension.h"
#include "framework/kernel/util/TFunc.h"
#include "framework/presentation/uikit/Overlay.h"
#include "framework/presentation/uikit/TAdapter.h"

namespace QV {

using TClickMask = qv::ui::TClickMask;

namespace {

constexpr int kBaseOrder = 30888;

template <class T> Ref<T> AddCovering(const SceneObject& overlay, std::string name) {
    const Ref<SceneObject> child = SceneObject::Create(std::move(name), overlay.transform());
    Overlay::CoverParent(*child);
    return child->AddComponent<T>();
}

void AddHint(const SceneObject& overlay, std::string_view content, Color mask) {
    constexpr float kDesignFontSize = 48;
    const Ref<Text> label = AddCovering<Text>(overlay, "text_content");
    // The overlay has no scaler, so its units are pixels.
    label->fontSize(int(kDesignFontSize * qv::ui::TAdapter::GetAdapterNodeZoomScale()));
    label->bestFit(true);
    // Leaves clicks to the mask image, where AddClickHide puts its button.
    label->raycastTarget(false);
    label->text(content);
    // The inverse of the mask: a grey of 0.2 gives text of 0.8. The text is opaque, except that a
    // fully transparent mask hides it too.
    label->color({1 - mask.r, 1 - mask.g, 1 - mask.b, mask.a == 0 ? 0.0f : 1.0f});
}

Ref<GraphicRaycaster> CreateCanvasNode(Color color, const std::optional<std::string>& content, int order) {
    const auto raycaster = TFunc::DontDestroyCreate<GraphicRaycaster>("GlobalClickMask" + std::to_string(order));
    SceneObject& overlay = raycaster->sceneObject();
    const Ref<Canvas> canvas = Overlay::AddCanvas(overlay);
    canvas->sortingLayerName = SDKConfig::instance().sUIGroup;
    canvas->sortingOrder(kBaseOrder + order);
    overlay.AddComponent<CanvasGroup>();
    Overlay::CoverParent(overlay);
    // Has to be the first child, since AddClickHide takes child 0.
    AddCovering<Image>(overlay, "Mask")->color(color);
    if (content) {
        AddHint(overlay, *content, color);
    }
    return raycaster;
}

} // namespace

TClickMask& TClickMask::Instance() {
    static TClickMask instance;
    return instance;
}

Ref<SceneObject> TClickMask::DisableGlobalClick(float duration, Color color, const std::optional<std::string>& content,
                                                int iOrder, const Ref<Transform>& parent) {
    const Ref<GraphicRaycaster> raycaster = CreateCanvasNode(color, content, iOrder);
    const Ref<SceneObject> overlay = raycaster->sceneObject();
    overlay->transform().SetParent(parent, false);
    std::erase_if(_lCanvasNode, std::logical_not());
    _lCanvasNode.push_back(overlay);
    // Zero or less starts no countdown, and the overlay stays until it is removed.
    if (duration > 0) {
        raycaster->StartRoutine(CountDown(overlay, duration));
    }
    return overlay;
}

void TClickMask::EnableGlobalClick(const Ref<SceneObject>& go) {
    if (go) {
        go->Destroy();
    }
    // Compares with a copy, because `go` may refer to an element of this list, which erasing
    // shifts.
    std::erase(_lCanvasNode, Ref(go));
}

void TClickMask::EnableGlobalClickAll() {
    // The list is emptied first, since EnableGlobalClick erases from it during the loop.
    for (const Ref<SceneObject>& overlay : std::exchange(_lCanvasNode, {})) {
        EnableGlobalClick(overlay);
    }
}

void TClickMask::AddClickHide(const Ref<SceneObject>& go, const Action& callBack) {
    const auto button = EngineExtension::GetOrAddComponent<Button>(go->transform().GetChild(0)->sceneObject());
    button->transition = Transition::None;
    button->onClick.Add([this, go, callBack] {
        // Runs before the removal, so the overlay is still in place during the callback.
        callBack();
        EnableGlobalClick(go);
    });
}

// True for an empty list and for one with nothing but empty references.
bool TClickMask::bIsGlobalClickEnable() const { return std::ranges::all_of(_lCanvasNode, std::logical_not()); }

// Takes `go` by value, since the routine outlives the call that starts it.
Routine TClickMask::CountDown(Ref<SceneObject> go, float duration) {
    static constexpr std::array kDots{"..", "...", "", ".", "..", "..."};
    if (const Ref<Text> label = go->GetComponentInChildren<Text>()) {
        const std::string text = label->text();
        // A duration of 3 gives six steps of 0.5 seconds. The dots are added to the saved text, so
        // they don't pile up.
        for (const char* dots : kDots) {
            label->text(text + dots);
            co_await RealSeconds{duration / kDots.size()};
        }
    } else {
        co_await RealSeconds{duration};
    }
    EnableGlobalClick(go);
}

} // namespace QV
