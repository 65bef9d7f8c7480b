/*
 * Links shown entities as parent and child and undoes those links, telling both sides through
 * their hooks. Attaching and removing both go through `Detach`, so an old parent is left before a
 * new one is taken. Hooks may hide or relink entities, so the state is read again after they run.
 */
#include "framework/presentation/entity/PrefabCommon.h"

#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"

#include <fmt/format.h>

namespace QV {

namespace {

bool CanAttach(const EntityInfo& info, std::string_view role) {
    if (info.isHiding()) {
        qv::log().Warning(
            fmt::format("Can not attach entity when {} entity status is '{}'.", role, EnumName(info.status)));
    }
    return !info.isHiding();
}

} // namespace

void PrefabCommon::AddChildEntity(int childEntityId, int parentEntityId, const Value& userData) {
    if (childEntityId == parentEntityId) {
        throw Error(
            fmt::format("Can not attach entity when child entity id equals to parent entity id '{}'.", parentEntityId));
    }
    EntityInfo& child = RequireShown(childEntityId, "child entity");
    if (!CanAttach(child, "child")) {
        return;
    }
    EntityInfo& parent = RequireShown(parentEntityId, "parent entity");
    if (!CanAttach(parent, "parent")) {
        return;
    }
    // A child that already hangs on this parent is taken off and put back too, with the hooks of
    // both steps.
    Detach(child, userData);
    // The hooks of the detach may have hidden either.
    if (CanAttach(child, "child") && CanAttach(parent, "parent")) {
        parent.AddChildPrefab(child);
        parent.entity->OnAddChild(*child.entity, userData);
        child.entity->OnAddParent(*parent.entity, userData);
    }
}

void PrefabCommon::RemoveFormEntity(int childEntityId, const Value& userData) {
    Detach(RequireShown(childEntityId, "child Prefab"), userData);
}

void PrefabCommon::RemoveFormEntity(const Ref<IEntity>& childEntity, const Value& userData) {
    RemoveFormEntity(childEntity ? childEntity->Id() : throw Error("Child entity is invalid."), userData);
}

void PrefabCommon::RemoveChildEntities(int parentEntityId, const Value& userData) {
    const EntityInfo& parent = RequireShown(parentEntityId, "parent entity");
    // `Detach` unlinks before its hooks run, so the loop moves on; a child that a hook attaches
    // meanwhile is removed as well.
    while (EntityInfo* child = parent.GetChildPrefab()) {
        Detach(*child, userData);
    }
}

void PrefabCommon::RemoveChildEntities(const Ref<IEntity>& parentEntity, const Value& userData) {
    RemoveChildEntities(parentEntity ? parentEntity->Id() : throw Error("Parent entity is invalid."), userData);
}

// Does nothing for a child without a parent. The hooks find the link already gone and are left out
// when either entity no longer exists, though the link is cut even then.
void PrefabCommon::Detach(EntityInfo& child, const Value& userData) {
    EntityInfo* parent = child.ParentPrefab();
    if (!parent) {
        return;
    }
    parent->RemoveChildPrefab(child);
    if (parent->entity && child.entity) {
        parent->entity->OnRemoveChild(*child.entity, userData);
        child.entity->OnRemoveParent(*parent->entity, userData);
    }
}

} // namespace QV
