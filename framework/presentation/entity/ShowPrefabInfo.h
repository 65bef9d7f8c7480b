#pragma once

#include "engine/reflect/Value.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/pools/IReference.h"
#include "framework/tables/PrefabTable.h"

namespace QV {

/// One request to show an entity, kept while its template loads.
class ShowPrefabInfo final : public IReference {
public:
    int serialId = 0; ///< Of the template's load.
    int entityId = 0;
    std::string prefabId;
    const cfg::PrefabTable* tableData = nullptr; ///< Null for a template that is shown by its path.
    Ref<Transform> parentTransform;
    Value userData;
    bool isCancelled = false;

    const std::string& path() const { return tableData ? tableData->path : prefabId; }
    bool hasLostParent() const { return !parentTransform && parentTransform.id() != ObjectId{}; }

    void Clear() override {
        serialId = 0;
        entityId = 0;
        prefabId.clear();
        tableData = nullptr;
        parentTransform = nullptr;
        userData.Reset();
        isCancelled = false;
    }
};

} // namespace QV
