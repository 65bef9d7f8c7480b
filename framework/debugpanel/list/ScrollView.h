#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/debugpanel/list/ScrollDataList.h"
#include "framework/debugpanel/list/ScrollNodePool.h"
#include "framework/debugpanel/list/ScrollViewConfig.h"
#include "framework/kernel/Prelude.h"

namespace QV::List {

class ScrollBase;

/// Turns a scroll rect into a list of pooled nodes, one for each record of `dataList`. It lays the items out itself;
/// the `ScrollBase` modules on its object may decide which of them get a node.
class ScrollView final : public BaseNode {
public:
    using Record = std::shared_ptr<cfg::DataBase>;
    using DataList = ScrollDataList<cfg::DataBase>;
    using Nodes = std::vector<Ref<ScrollViewNodeBase>>;

    /// An item in the content's frame: its upper-left corner, from the content's, with y pointing up.
    struct ItemRect {
        Vec2 position;
        Vec2 size;
    };

    /// Tells the view when its scrollbar is let go.
    class ScrollBarHandler final : public Component, public IPointerUpHandler {
    public:
        void OnPointerUp(const PointerEvent& event) override;

        REFLECTED
    };

    /// Adds a view, and those of `moduleTypes` that derive from `ScrollBase`, to the scroll rect's object.
    static Ref<ScrollView> CreateScrollViewFromScrollRect(ScrollRect& scrollRect,
                                                          const Ref<RectTransform>& templeteNodes,
                                                          ScrollViewConfig config,
                                                          const std::vector<const Type*>& moduleTypes);

    Ref<RectTransform> rect;
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> viewportRect;
    Ref<RectTransform> contentRect;
    bool bVertical = false;
    bool bLockScroll = false;
    bool bDoingScrollTo = false;
    std::unique_ptr<DataList> dataList; ///< Null until the view is set up.
    Nodes lScrollItemNodeList;          ///< A node for every record, unless a module has taken the rebuild over.
    Nodes lVisiableItemNodes;
    std::vector<ItemRect> lNodeItemPos;
    /// Fills a node that has been given another record.
    Delegate<void(ScrollViewNodeBase&, const Record&)> UpdateNodeDataAndIndexCallBack;

    const ScrollViewConfig& GetConfig() const { return config; }
    /// Templates and the cap were taken at set-up, and stay.
    void SetConfig(ScrollViewConfig value, bool bNeedRebuild = false);
    void SetConfig(const Delegate<void(ScrollViewConfig&)>& setCall, bool bNeedRebuild = false);

    void UpdateView(bool quick = true);
    void OnRebuild();
    void OnScrollValueChanged(Vec2 value);
    /// Pins the list to its end, where it cannot be dragged.
    void SetLockScroll(bool state);
    /// Glides until the record is at the leading edge, or in the centre.
    void ScrollTo(int index, bool center = false);
    void OnScrollBarPointerUp(const PointerEvent& event, const ScrollBarHandler& scrollBarHandler);

    /// A node from the pool of that template; null when there is no such pool.
    template <class T = ScrollViewNodeBase> Ref<T> Get(std::string_view name) {
        const auto found = dItemNodePools.find(name);
        return found == dItemNodePools.end() ? nullptr : found->second.Get().template As<T>();
    }
    template <class T = ScrollViewNodeBase> Ref<T> GetItemNodeSampleFromPoolByData(const Record& itemData, int index) {
        return Get<T>(getNodeTypeByData(itemData, index));
    }
    void Take(ScrollViewNodeBase& node);
    void SetItemNodeAtIndex(ScrollViewNodeBase& itemNode, const Record& itemData, int index) const;
    /// Binds those of `nodes` again whose records lie at these source indices.
    void RebindChanged(const Nodes& nodes, std::span<const int> lChangedIndex) const;
    void RecycleScrollItemNodeList();

private:
    /// The first and the last visible record.
    struct Window {
        int start;
        int end;
    };

    bool bBindClassInstance() const override { return false; }
    void QVAwake() override;
    void QVOnEnable() override;
    void QVOnDisable() override;
    void QVOnDestroy() override;
    void LateUpdate() override;

    void Init();
    void InitModules();
    void InitItemPool();
    void InitLayout();
    void CreatePool(RectTransform& source, Transform& parent);
    const std::string& getNodeTypeByData(const Record& itemData, int index) const;
    void OnUpdateDataCallBack(bool bNeedRedraw, std::span<const int> lChangedIndex);

    void calcNodeItemsPosAndContentRectSize();
    Window calcNewStartAndEndIndex() const;
    void rebuild();
    void PinToEnd() const;
    void stretchVisiableNodesCrossSize() const;
    void stretchContentRectCrossSize() const;
    void crossSizeFit() const;

    void GlideTo(float distance);
    void doMagnetEffect();
    float getNearestNodeIndex(float forwardArea, float offset) const;
    void doScaleEffect() const;
    void preJustPadding();

    // Along the scroll direction, everything is measured as a distance from the start of the list.
    Axis mainAxis() const { return bVertical ? kVertical : kHorizontal; }
    Axis crossAxis() const { return bVertical ? kHorizontal : kVertical; }
    Vec2 startPosition() const { return {0, bVertical ? 1 : 0}; } ///< Normalised.
    float DistanceOf(Vec2 itemPosition) const { return bVertical ? -itemPosition.y : itemPosition.x; }
    float viewportLength() const { return viewportRect->rect().size[mainAxis()]; }
    float hiddenLength() const { return contentRect->rect().size[mainAxis()] - viewportLength(); }
    float scrolled() const { return -DistanceOf(contentRect->anchoredPosition()); }
    void scrolled(float distance) const;

    ScrollViewConfig config;
    std::vector<Ref<ScrollBase>> lExpandComps;
    Vec2 fScrollValueCached{0};
    float targetpos = 0;
    TextMap<ScrollNodePool> dItemNodePools;
    OrderedMap<std::string, Rect> dNodeRectInfo;

    REFLECTED
};

} // namespace QV::List
