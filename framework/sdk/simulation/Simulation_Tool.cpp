/*
 * Decides whether simulation overlays appear and builds the plain objects they are made of:
 * images, labels and a translucent panel. The create methods return objects without a parent set
 * here; AddToTopPersistCanvas then places one under the topmost window canvas with its own sorting
 * order.
 */
#include "framework/sdk/simulation/Simulation_Tool.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/uikit/TNode.h"
#include "framework/presentation/window/WindowCommon.h"
#include "framework/sdk/ads/IAdsCommon.h"
#include "framework/sdk/bridge/IPackageCommon.h"

namespace QV {

// Debug mode must hold in each case. The ads switch is read only when bEnableAd is true, so an
// overlay that has nothing to do with ads passes false and still obeys bNoShowSimulation.
bool Simulation_Tool::IsShowSimulation(bool bEnableAd) {
    return qv::package().IsDebugMode() && (!bEnableAd || qv::ad().IsEnableAd()) &&
           !SDKConfig::instance().bNoShowSimulation;
}

void Simulation_Tool::AddToTopPersistCanvas(Ref<Transform>& obj, int iOrder) {
    SceneObject& object = obj->sceneObject();
    obj->SetParent(ModuleEntry::GetModuleInternal<WindowCommon>().TopPersistCanvas().transform(), false);
    qv::ui::TNode::InternalCanvas(object, iOrder);
    // The transform is fetched again after InternalCanvas, so the caller's reference names the one
    // the object has now.
    obj = object.transform();
}

Ref<Image> Simulation_Tool::CreateImage(float width, float height, Color color) {
    const auto image = SceneObject::Create("Image")->AddComponent<Image>();
    image->rectTransform().sizeDelta({width, height});
    image->color(color);
    return image;
}

Ref<Text> Simulation_Tool::CreateText(float width, float height, std::string_view text, int iFontSize, Color color) {
    const auto label = SceneObject::Create("Text")->AddComponent<Text>();
    label->rectTransform().sizeDelta({width, height});
    label->color(color);
    label->text(text);
    label->fontSize(iFontSize);
    return label;
}

Ref<Transform> Simulation_Tool::CreatePanel() {
    const auto panel = SceneObject::Create("Panel")->AddComponent<Image>();
    panel->rectTransform().stretch(Vec4(0));
    panel->color(kWhite.WithAlpha(0.4f));
    return panel->transform();
}

} // namespace QV
