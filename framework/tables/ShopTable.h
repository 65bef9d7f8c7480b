#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/tables/BeanBase.h"

namespace cfg {

/// A skin in the game's shop.
class ShopTable final : public BeanBase {
public:
    int id = 0;
    int gold = 0; ///< Its price.
    int ad = 0;   ///< The videos that unlock it.
    int isAD = 0; ///< 1 when videos unlock it, not gold.

    ShopTable() = default;
    ShopTable(std::initializer_list<Value> columns) { Assign(columns); }
    static std::shared_ptr<ShopTable> DeserializeShopTable(std::string_view json) {
        return Deserialize<ShopTable>(json);
    }

    bool Check(std::string_view where) override;

    int GetTypeId() const override { return 7; }

    REFLECTED
};

} // namespace cfg
