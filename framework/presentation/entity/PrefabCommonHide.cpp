/*
 * Takes entities off screen: a hide cancels the load or closes the entity, moves its record from
 * `_shown` to `_recycleQueue`, and a later recycle gives the instance back to `_instancePool`. The
 * status leads through these stages and keeps a recycle from running twice. Hooks run in between
 * and may call back in, so records change lists instead of being freed, and pointers to them hold
 * until the queue is flushed.
 */
#include "framework/presentation/entity/PrefabCommon.h"

#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"

namespace QV {

namespace {

/// Hiding an entity may show others; this ends the chase.
constexpr int kMaxHideAllPasses = 8;

/// Allocates only when there are any.
std::vector<Ref<Entity>> EntitiesBelow(const SceneObject& object) {
    std::vector<Ref<Entity>> entities;
    for (const auto& child : object.children()) {
        std::ranges::copy(child->GetComponentsInChildren<Entity>(true), std::back_inserter(entities));
    }
    return entities;
}

} // namespace

void PrefabCommon::HidePrefabEntity(int entityId, const Value& userData, bool bDestroy) {
    if (ShowPrefabInfo* request = FindLoading(entityId)) {
        // The request stays in `_loads` until its load answers; the flag makes that answer show
        // nothing.
        request->isCancelled = true;
    } else {
        Hide(RequireShown(entityId, "Prefab"), userData, bDestroy);
    }
}

void PrefabCommon::HideLoadingByPrefabId(std::string_view prefabId) {
    for (const Pooled<ShowPrefabInfo>& request : _loads) {
        request->isCancelled |= request->prefabId == prefabId;
    }
}

void PrefabCommon::HideAllLoadingPrefab() {
    for (const Pooled<ShowPrefabInfo>& request : _loads) {
        request->isCancelled = true;
    }
}

void PrefabCommon::HideAllLoadedEntity(const Value& userData) {
    std::vector<EntityInfo*> shown;
    for (int pass = 0; pass < kMaxHideAllPasses; ++pass) {
        shown.clear();
        // Hiding one entity may move others out of `_shown`, so each pass walks a copy.
        std::ranges::transform(_shown, std::back_inserter(shown), &Pooled<EntityInfo>::get);
        for (EntityInfo* info : shown) {
            Hide(*info, userData, false);
        }
    }
}

void PrefabCommon::HideEntityByGameObj(const SceneObject& object, const Value& userData) {
    for (const Ref<Entity>& entity : EntitiesBelow(object)) {
        if (EntityInfo* info = FindShown(*entity)) {
            Hide(*info, userData, false);
        }
    }
}

void PrefabCommon::ReleaseGameObject(const SceneObject& object) {
    for (const Ref<Entity>& entity : object.GetComponentsInChildren<Entity>(true)) {
        const auto queued = std::ranges::find_if(_recycleQueue, [&](const Pooled<EntityInfo>& info) {
            return info->entity == entity && info->status == EntityStatus::Hidden;
        });
        // Hidden but still waiting in the queue: recycled at once and for good. The record stays
        // queued, and the flush does nothing more to it because its status is Recycled by then.
        if (queued != _recycleQueue.end()) {
            (*queued)->bDestroy = true;
            Recycle(**queued);
        } else if (FindShown(*entity)) {
            qv::log().Error("prefab instance no hide ,window recycle prefab instance recycle fail  NodePath:" +
                            entity->Handle().path());
        } else if (entity->Id() != 0) {
            _instancePool->ReleaseObject(entity->Handle());
        }
    }
}

void PrefabCommon::Hide(EntityInfo& info, const Value& userData, bool bDestroy) {
    if (info.bHiding || info.isHiding()) {
        return;
    }
    if (!info.entity) {
        Drop(info);
        return;
    }
    // Still shown while its children go, so that their hooks may attach others to it, which then go too.
    info.bHiding = true;
    // Each round takes a child's link away, either by `Detach` here or inside the child's own
    // `Hide`, which is what ends the loop.
    while (EntityInfo* child = info.GetChildPrefab()) {
        // A child is hiding already when its own hide has led here.
        child->bHiding ? void(Guard([&] { Detach(*child, userData); })) : Hide(*child, userData, bDestroy);
    }
    Guard([&] { Detach(info, userData); });
    info.status = EntityStatus::WillHide;
    info.entity->OnClose(_container, userData);
    info.status = EntityStatus::Hidden;
    // Entities that merely sit below the instance in the scene, without a link to this one, have
    // to go before the instance returns to the pool.
    HideEntityByGameObj(*info.instance);
    Retire(info);
    if (!HidePrefabEntityComplete.empty()) {
        HidePrefabEntityComplete.Notify(
            *HidePrefabCompleteEventArgs::Create(info.id, info.entity->PrefabId(), userData));
    }
    if (bDestroy) {
        info.bDestroy = true;
        Recycle(info);
    }
}

// For a record whose entity is gone: no close hook and no hide event, since both need the entity.
void PrefabCommon::Drop(EntityInfo& info) {
    info.Unlink();
    info.status = EntityStatus::Hidden;
    Retire(info);
    Recycle(info);
}

void PrefabCommon::Retire(EntityInfo& info) {
    Records::Node* node = _shownById.extract(info.id).mapped();
    if (node == _nextToUpdate) {
        // When the next entity in line is hidden, the cursor steps on to the one after it; this
        // must happen before `Take` removes the node from the list.
        _nextToUpdate = node->Next();
    }
    _recycleQueue.AddLast(_shown.Take(node));
}

void PrefabCommon::Recycle(EntityInfo& info) {
    if (info.status != EntityStatus::Hidden) {
        return;
    }
    // Set before the hook, so that a recycle asked for within it finds another status and returns.
    info.status = EntityStatus::WillRecycle;
    if (info.entity) {
        Guard([&] { info.entity->OnRecycle(); });
    }
    info.status = EntityStatus::Recycled;
    if (info.bDestroy || !info.entity || info.entity->isDestroyed()) {
        _instancePool->UnspawnStrong(info.instance);
    } else {
        _instancePool->Unspawn(info.instance);
    }
}

void PrefabCommon::FlushRecycleQueue() {
    while (Records::Node* oldest = _recycleQueue.First()) {
        Recycle(*_recycleQueue.Take(oldest));
    }
}

} // namespace QV
