/*
 * Sets the list up and connects it to its records, modules and node pools. Waking runs Init, the
 * module set-up, the pools and the layout in that order; enabling then restores the scroll
 * position, subscribes to the scroll rect and rebuilds. Later changes come in through
 * OnUpdateDataCallBack, which either rebuilds everything or binds the affected nodes again. Nodes
 * leave a pool through Get and go back through Take, and both find the pool by template name.
 */
#include "framework/debugpanel/list/ScrollView.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "framework/debugpanel/list/ScrollBase.h"

#include <fmt/format.h>

namespace QV::List {

REFLECT(ScrollView, BaseNode, scrollRect, viewportRect, contentRect, bVertical, bLockScroll, bDoingScrollTo,
        fScrollValueCached)

Ref<ScrollView> ScrollView::CreateScrollViewFromScrollRect(ScrollRect& scrollRect,
                                                           const Ref<RectTransform>& templeteNodes,
                                                           ScrollViewConfig config,
                                                           const std::vector<const Type*>& moduleTypes) {
    // Nothing may wake before all of it is there.
    SceneObject& object = scrollRect.sceneObject();
    object.SetActive(false);
    const auto view = object.AddComponent<ScrollView>();
    for (const Type* type : moduleTypes) {
        if (type->IsA(ScrollBase::StaticType())) {
            object.AddComponent(*type);
        }
    }
    // Has to be in place before the object is activated, because Init throws when the config holds
    // no sample. The next line replaces whatever samples the caller put in.
    view->config = std::move(config);
    view->config.lItemNodeSamples = {templeteNodes};
    object.SetActive(true);
    return view;
}

// UpdateView takes the opposite flag, quick. Without a rebuild, new spacing or padding waits,
// since lNodeItemPos is filled only during OnRebuild.
void ScrollView::SetConfig(ScrollViewConfig value, bool bNeedRebuild) {
    config = std::move(value);
    UpdateView(!bNeedRebuild);
}

void ScrollView::SetConfig(const Delegate<void(ScrollViewConfig&)>& setCall, bool bNeedRebuild) {
    setCall(config);
    UpdateView(!bNeedRebuild);
}

void ScrollView::Take(ScrollViewNodeBase& node) {
    const auto found = dItemNodePools.find(node.sNodeName);
    if (found == dItemNodePools.end()) {
        throw Error(fmt::format("pool take item failed. the pool of type : {} need to be created first",
                                node.GetType().name()));
    }
    found->second.Take(node);
}

void ScrollView::SetItemNodeAtIndex(ScrollViewNodeBase& itemNode, const Record& itemData, int index) const {
    // Records compare by pointer, so one that was edited in place counts as unchanged here;
    // RebindChanged handles that case.
    if (itemNode.itemData() == itemData) {
        return;
    }
    // OnShow runs inside this call, so an override still sees the node's previous index and name.
    itemNode.itemData(itemData);
    itemNode.iCurListIndex = index;
    itemNode.sceneObject().name(std::to_string(index));
    UpdateNodeDataAndIndexCallBack(itemNode, itemData);
}

// The indices refer to lAllItemData, while nodes are built from lCurUsingData, so the two are
// matched by record and not by position. If source record 7 is shown in row 2, the node of row 2
// is bound again. Indices out of range are ignored.
void ScrollView::RebindChanged(const Nodes& nodes, std::span<const int> lChangedIndex) const {
    const DataList::Records& source = dataList->lAllItemData();
    for (const auto& node : nodes) {
        const auto isShown = [&](int i) { return i >= 0 && i < std::ssize(source) && source[i] == node->itemData(); };
        if (std::ranges::any_of(lChangedIndex, isShown)) {
            UpdateNodeDataAndIndexCallBack(*node, node->itemData());
        }
    }
}

// Visible nodes are normally copied from the full list, so a node can be passed to Take twice
// here, and the pool has to accept that.
void ScrollView::RecycleScrollItemNodeList() {
    for (Nodes* nodes : {&lScrollItemNodeList, &lVisiableItemNodes}) {
        for (const auto& node : *nodes) {
            Take(*node);
        }
        nodes->clear();
    }
}

void ScrollView::QVAwake() {
    Init();
    InitModules();
    InitItemPool();
    InitLayout();
}

void ScrollView::QVOnEnable() {
    // Init creates dataList last, so null means that set-up did not finish.
    if (!dataList) {
        return;
    }
    // Brings the layout up to date first, because a normalised position depends on the sizes of
    // content and viewport. The listener is added after the position is restored, so restoring it
    // cannot reach OnScrollValueChanged.
    Canvas::ForceUpdateCanvases();
    scrollRect->normalizedPosition(fScrollValueCached);
    scrollRect->onValueChanged.Add({this, &ScrollView::OnScrollValueChanged});
    // The records may have changed meanwhile, and a row may have dropped its listeners when it was disabled.
    OnRebuild();
}

void ScrollView::QVOnDisable() {
    if (scrollRect) {
        fScrollValueCached = scrollRect->normalizedPosition();
        scrollRect->onValueChanged.Remove({this, &ScrollView::OnScrollValueChanged});
    }
}

void ScrollView::QVOnDestroy() {
    dNodeRectInfo.clear();
    dItemNodePools.clear();
}

void ScrollView::Init() {
    if (std::ranges::none_of(config.lItemNodeSamples, [](const auto& sample) { return bool(sample); })) {
        throw Error("item node sample can not be null in config.");
    }
    rect = RectTransform::Of(sceneObject());
    scrollRect = GetComponent<ScrollRect>();
    viewportRect = scrollRect->viewRect();
    contentRect = *scrollRect->content;
    // Kept as a copy because SetLockScroll clears the scroll rect's own flags and needs this one
    // to restore the right axis.
    bVertical = scrollRect->vertical;
    const Ref<Scrollbar> bar = bVertical ? scrollRect->verticalScrollbar : scrollRect->horizontalScrollbar;
    if (bar && !bar->GetComponent<ScrollBarHandler>()) {
        bar->sceneObject().AddComponent<ScrollBarHandler>();
    }
    fScrollValueCached = startPosition();
    dataList = std::make_unique<DataList>(config.iMaxDataCount);
}

void ScrollView::InitModules() {
    for (const auto& component : sceneObject().components()) {
        if (auto* module = dynamic_cast<ScrollBase*>(component.get())) {
            lExpandComps.emplace_back(module);
        }
    }
    // A second loop, so that a module whose Init adds components does not disturb the walk over
    // the object's component list.
    for (const auto& module : lExpandComps) {
        module->Init();
    }
}

void ScrollView::InitItemPool() {
    dataList->UpdateDataCallBack = {this, &ScrollView::OnUpdateDataCallBack};
    for (const auto& sample : config.lItemNodeSamples) {
        CreatePool(*sample, *contentRect);
    }
}

void ScrollView::InitLayout() {
    // A layout group on the content overrides the configured padding and spacing. It is then
    // disabled, as it would otherwise move the nodes that the view places itself.
    if (const auto group = contentRect->GetComponent<LayoutGroup>()) {
        group->enabled(false);
        config.padding = group->padding();
        config.iSpacing = group->spacing();
    }
    if (const auto fitter = contentRect->GetComponent<ContentSizeFitter>()) {
        fitter->enabled(false);
    }
    contentRect->offsetMin(Vec2(0));
    contentRect->offsetMax(Vec2(0));
    // Anchor and pivot at the upper-left corner make the content's anchored position a plain
    // scroll distance: y = 120 in a vertical list, or x = -120 in a horizontal one, means scrolled
    // by 120.
    contentRect->anchor({0, 1});
    contentRect->pivot({0, 1});
}

void ScrollView::CreatePool(RectTransform& source, Transform& parent) {
    // A template that is part of a loaded scene would otherwise show up as an extra item.
    if (source.sceneObject().scene().isLoaded()) {
        source.sceneObject().SetActive(false);
    }
    if (!dItemNodePools.try_emplace(source.name(), source, parent).second) {
        throw Error(fmt::format("There are two item templates named '{}'.", source.name()));
    }
    // Layout uses this stored size for every record of the template, so resizing the template
    // later has no effect.
    dNodeRectInfo[source.name()] = source.rect();
}

// Layout and node creation both ask here. They must get the same name for a record, or its node
// would be placed with another template's size.
const std::string& ScrollView::getNodeTypeByData(const Record& /*itemData*/, int /*index*/) const {
    if (config.lItemNodeSamples.empty()) {
        Log::Error("没有配置滚动节点模板类型！QV.List.ScrollViewConfig");
        throw Error("item node sample can not be null in config.");
    }
    return config.lItemNodeSamples.front()->name();
}

void ScrollView::OnUpdateDataCallBack(bool bNeedRedraw, std::span<const int> lChangedIndex) {
    if (bNeedRedraw) {
        OnRebuild();
    } else if (AskAll(lExpandComps,
                      [&](ScrollBase& module) { return module.OnDataChanged_ResetChangedNodes(lChangedIndex); })) {
        RebindChanged(lScrollItemNodeList, lChangedIndex);
    }
}

} // namespace QV::List
