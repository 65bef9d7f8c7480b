#pragma once

#include "framework/debugpanel/list/ScrollViewNodeBase.h"
#include "framework/kernel/Prelude.h"

#include <vector>

namespace QV::List {

/// Clones one template on demand, and keeps the clones that are not in use.
class ScrollNodePool {
public:
    ScrollNodePool(RectTransform& source, Transform& parent, int size = 0);

    /// An active node of the template's present size: the one that came back last, or a new one.
    Ref<ScrollViewNodeBase> Get();
    /// Takes a node back; harmless twice.
    void Take(ScrollViewNodeBase& item);
    /// Forgets the template and the idle nodes, which go with their parent.
    void Clear();

private:
    Ref<ScrollViewNodeBase> CreateItemNode() const;

    std::vector<Ref<ScrollViewNodeBase>> lItemNodePool;
    Ref<RectTransform> sourceNode;
    Ref<Transform> createParentNode;
};

} // namespace QV::List
