/*
 * Lends out clones of a template and takes them back. A node is either idle in the pool or in use,
 * and `_isIdle` tells which; `Get` and `Take` are the two ways across.
 */
#include "framework/debugpanel/list/ScrollNodePool.h"

#include "engine/reflect/Value.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/util/EngineExtension.h"

namespace QV::List {

ScrollNodePool::ScrollNodePool(RectTransform& source, Transform& parent, int size)
    : sourceNode(source), createParentNode(parent) {
    for (int i = 0; i < size; ++i) {
        Take(*CreateItemNode());
    }
}

Ref<ScrollViewNodeBase> ScrollNodePool::Get() {
    // A new clone passes through the pool too, so it is prepared by the same steps as a returned
    // one.
    if (lItemNodePool.empty()) {
        lItemNodePool.push_back(CreateItemNode());
    }
    const Ref<ScrollViewNodeBase> node = lItemNodePool.back();
    lItemNodePool.pop_back();
    node->_isIdle = false;
    // The last user may have resized the node, as `ScrollOnlyVisible::Place` does.
    node->rect->sizeDelta(sourceNode->rect().size);
    node->sceneObject().SetActive(true);
    return node;
}

void ScrollNodePool::Take(ScrollViewNodeBase& item) {
    // The flag is set before anything else, so a second `Take` does nothing. A node pooled twice
    // would be handed to two records at once.
    if (!std::exchange(item._isIdle, true)) {
        item.Recycle();
        item.sceneObject().SetActive(false);
        lItemNodePool.emplace_back(item);
    }
}

// `Get` must not be called after this, because cloning needs the template.
void ScrollNodePool::Clear() {
    lItemNodePool.clear();
    sourceNode = nullptr;
    createParentNode = nullptr;
}

Ref<ScrollViewNodeBase> ScrollNodePool::CreateItemNode() const {
    const Ref<SceneObject> clone = SceneObject::Instantiate(sourceNode->sceneObject(), createParentNode);
    RectTransform& rect = RectTransform::Of(*clone);
    // Pivot and anchor at the top left make `anchoredPosition` count from the parent's top left
    // corner, with y negative further down.
    rect.pivot({0, 1});
    rect.anchor({0, 1});
    rect.localScale(Vec3(1));
    rect.localEulerAngles(Vec3(0));
    rect.localPosition(Vec3(0));
    rect.anchoredPosition(Vec2(0));

    const auto node = EngineExtension::GetOrAddComponent<ScrollViewNodeBase>(*clone);
    node->sNodeName = sourceNode->name();
    node->Init();
    return node;
}

} // namespace QV::List
