/*
 * Moves the content along the scroll axis and scales items near a focus point. ScrollTo and the
 * magnet only choose a target through GlideTo; LateUpdate then covers the distance frame by frame,
 * and bDoingScrollTo stays set until it arrives. The magnet and the scaling work on
 * lVisiableItemNodes, so the window has to be chosen before they run.
 */
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/runtime/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/debugpanel/list/ScrollView.h"

#include <cmath>

namespace QV::List {

namespace {

// Share of the remaining distance covered per second: a frame of 0.02 s covers a fifth of it.
constexpr float kGlideRate = 10;
constexpr float kArrivalDistance = 1;
// Keeps the magnet from starting again while the content is practically at its last target.
constexpr float kMagnetSlack = 2;

using ScrollBarHandler = ScrollView::ScrollBarHandler;

} // namespace

REFLECT(ScrollBarHandler, Component)

void ScrollView::ScrollBarHandler::OnPointerUp(const PointerEvent& event) {
    if (const auto view = GetComponentInParent<ScrollView>()) {
        view->OnScrollBarPointerUp(event, *this);
    }
}

void ScrollView::OnScrollBarPointerUp(const PointerEvent& /*event*/, const ScrollBarHandler& /*scrollBarHandler*/) {
    // Ends a running glide first, because doMagnetEffect returns early while one is active.
    bDoingScrollTo = false;
    doMagnetEffect();
}

// The index counts the records in use, and one out of range is ignored. To centre an item of
// length 100 at distance 500 in a viewport of 300, the target is 500 - (300 - 100) / 2 = 400.
void ScrollView::ScrollTo(int index, bool center) {
    if (index >= 0 && index < std::ssize(lNodeItemPos)) {
        const ItemRect& item = lNodeItemPos[index];
        GlideTo(DistanceOf(item.position) - (center ? (viewportLength() - item.size[mainAxis()]) / 2 : 0));
    }
}

void ScrollView::LateUpdate() {
    // A touch only pauses a glide; its target stays, and it goes on after release.
    if (!dataList || Input::Get().touchCount() > 0) {
        return;
    }
    if (bDoingScrollTo) {
        const float next = Lerp(scrolled(), targetpos, Time::deltaTime() * kGlideRate);
        bDoingScrollTo = std::abs(targetpos - next) > kArrivalDistance;
        scrolled(bDoingScrollTo ? next : targetpos);
    }
    if (scrollRect->velocity() != Vec2(0)) {
        if (std::abs(scrolled() - targetpos) > kMagnetSlack) {
            doMagnetEffect();
        }
    } else if (scrolled() < 0 && !scrollRect->isDragging()) {
        // At rest, content pulled past its start is put back.
        scrolled(0);
    }
}

void ScrollView::scrolled(float distance) const {
    Vec2 position = contentRect->anchoredPosition();
    position[mainAxis()] = bVertical ? distance : -distance;
    contentRect->anchoredPosition(position);
}

void ScrollView::GlideTo(float distance) {
    const bool showsAll = std::ssize(lVisiableItemNodes) == dataList->iCurDataListCount();
    // When everything is visible there is nothing to scroll, so the target is the start.
    targetpos = showsAll ? 0 : std::clamp(distance, 0.0f, std::max(hiddenLength(), 0.0f));
    bDoingScrollTo = true;
}

// Waits until the pointer is up, no glide is running and the speed has dropped far enough. At
// least two nodes must be visible, as the code below reads the second one.
void ScrollView::doMagnetEffect() {
    if (!config.magnetEffect || Input::Get().isPressed() || bDoingScrollTo || lVisiableItemNodes.size() < 2 ||
        glm::length(scrollRect->velocity()) > config.magnetStartSpeed) {
        return;
    }
    scrollRect->StopMovement();
    const float distance = std::abs(scrolled());
    if (config.bMagnetToCenter) {
        GlideTo(getNearestNodeIndex(distance, viewportLength() / 2));
        return;
    }
    const RectTransform& first = *lVisiableItemNodes[0]->rect;
    // A first item at 200 with length 100 is kept up to a scroll distance of 250; beyond that the
    // second one is chosen.
    const bool keepsFirst = distance <= DistanceOf(first.anchoredPosition()) + first.rect().size[mainAxis()] / 2;
    GlideTo(DistanceOf(lVisiableItemNodes[keepsFirst ? 0 : 1]->rect->anchoredPosition()));
}

/// The scroll distance that puts the visible item nearest to the focus exactly there.
float ScrollView::getNearestNodeIndex(float forwardArea, float offset) const {
    // Uses the stored layout, because scaling moves and resizes the nodes themselves. With a
    // scroll distance of 100 and an offset of 150 the focus is 250; of centres 155 and 260 the
    // latter is nearer, so the result is 260 - 150 = 110.
    const auto centreOf = [&](const Ref<ScrollViewNodeBase>& node) {
        const ItemRect& item = lNodeItemPos[node->iCurListIndex];
        return DistanceOf(item.position) + item.size[mainAxis()] / 2;
    };
    const auto nearest = std::ranges::min_element(
        lVisiableItemNodes, {}, [&](const auto& node) { return std::abs(centreOf(node) - forwardArea - offset); });
    return nearest == lVisiableItemNodes.end() ? 0 : centreOf(*nearest) - offset;
}

void ScrollView::doScaleEffect() const {
    // Binds by position, so reordering the fields of ScaleEffect_Config would change what these
    // names mean.
    const auto [largest, focusShare, crossShare] = config.scaleEffect;
    if (largest == 1 || viewportLength() <= 0) {
        return;
    }
    const float focus = scrolled() + viewportLength() * focusShare;
    for (const auto& node : lVisiableItemNodes) {
        const ItemRect& item = lNodeItemPos[node->iCurListIndex];
        const float length = item.size[mainAxis()];
        const float centre = DistanceOf(item.position) + length / 2;
        // Falls off linearly from the focus: with a largest scale of 1.5 and a viewport of 400, an
        // item 100 away gets 0.5 * 0.75 + 1 = 1.375.
        const float scale = (largest - 1) * (1 - std::abs(centre - focus) / viewportLength()) + 1;
        // Half the added length, by which the corner moves back so that the item's centre stays
        // put.
        const float growth = length * (scale - 1) / 2;
        const float shift = crossShare * item.size[crossAxis()] * (largest > 1 ? largest - scale : std::abs(scale - 1));
        // Starts from the stored size and position, so repeated calls do not add up.
        node->rect->sizeDelta(item.size * scale);
        node->rect->anchoredPosition(item.position + (bVertical ? Vec2(shift, growth) : Vec2(-growth, -shift)));
    }
}

// Writes into config itself, replacing the padding at both ends, and so has to run before the
// positions are added up.
void ScrollView::preJustPadding() {
    const DataList::Records& records = dataList->lCurUsingData();
    if (!config.bAutoPaddingToCenterFirstAndLast || records.empty()) {
        return;
    }
    const auto insetFor = [&](int index) {
        const float length = dNodeRectInfo.at(getNodeTypeByData(records[index], index)).size[mainAxis()];
        return std::ceil(viewportLength() / 2 - length * config.scaleEffect.scaleAmount / 4);
    };
    (bVertical ? config.padding.top : config.padding.left) = insetFor(0);
    (bVertical ? config.padding.bottom : config.padding.right) = insetFor(int(records.size()) - 1);
}

} // namespace QV::List
