#include "framework/presentation/components/MaskImage.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/kernel/config/SDKConfig.h"

namespace QV::Comp {

REFLECT(MaskImage, Component, ColorImg, IZOrder, UpdateZOrder)

Ref<MaskImage> MaskImage::Create(Transform& target) {
    return Create(target, Color::FromBytes(0, 0, 0, SDKConfig::instance().iDialogMaskOpacity), -1);
}

Ref<MaskImage> MaskImage::Create(Transform& target, Color color, int iZOrder) {
    const Ref<MaskImage> mask = SceneObject::Create("CustomMask", target)->AddComponent<MaskImage>();
    mask->ColorImg = color;
    mask->IZOrder = iZOrder;
    return mask;
}

void MaskImage::OnStart() {
    sceneObject().AddComponent<Image>()->color(ColorImg);
    sceneObject().layer(Layers::Index(SDKConfig::instance().sUIGroup));
    RectTransform& rect = RectTransform::Of(sceneObject());
    rect.anchor(Vec2(0.5f));
    rect.sizeDelta(Vec2(1000));
    rect.localScale(Vec3(10));
    rect.localPosition(Vec3(0));
    UpdateZOrder();
}

} // namespace QV::Comp
