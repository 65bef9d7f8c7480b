#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/tables/BeanBase.h"

namespace cfg {

/// An entity by its name.
class PrefabTable final : public BeanBase {
public:
    std::string id;
    std::string path;
    std::string customClassName; ///< Empty for the plain entity.
    std::string des;
    bool bDestroy = false;        ///< Destroyed when hidden, not pooled.
    bool bPosScaleDefault = true; ///< Otherwise shown at the origin and at scale 1.

    PrefabTable() = default;
    PrefabTable(std::initializer_list<Value> columns) { Assign(columns); }
    static std::shared_ptr<PrefabTable> DeserializePrefabTable(std::string_view json) {
        return Deserialize<PrefabTable>(json);
    }

    int GetTypeId() const override { return 4; }

private:
    std::size_t columnCount() const override { return 4; }

    REFLECTED
};

} // namespace cfg
