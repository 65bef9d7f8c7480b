#include "framework/presentation/entity/Entity.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/entity/IPrefabCommon.h"

namespace QV {

REFLECT(IEntity, BaseNode, Id, PrefabId)
REFLECT(Entity, IEntity, Available, Visible)

void Entity::Visible(bool value) {
    if (_isAvailable && std::exchange(_isVisible, value) != value) {
        internalSetVisible(value);
    }
}

void Entity::Hide(const Value& userData, bool bDestroy) { qv::prefab().HidePrefabEntity(_id, userData, bDestroy); }

void Entity::OnShow(const Value& userData) {
    _isAvailable = true;
    _userData = Value(userData);
    Visible(true);
}

void Entity::internalSetVisible(bool visible) { sceneObject().SetActive(visible); }

void Entity::OnInit(int entityId, std::string_view prefabId, const Value& userData) {
    _id = entityId;
    _prefabId = prefabId;
    _userData = userData;
}

void Entity::OnClose(const Ref<Transform>& container, const Value& userData) {
    Guard([&] { OnHide(userData); });
    Guard([&] { Visible(false); });
    if (container && transform().parent() != container) {
        transform().SetParent(container);
    }
    _isAvailable = false;
    _userData.Reset();
}

} // namespace QV
