/*
 * Describes one store product, filled from JSON or from a list of column values.
 */
#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/tables/BeanBase.h"

namespace cfg {

/// A product of the store.
class PaymentTable final : public BeanBase {
public:
    // Not the lookup key: the payment table is built on productId, so only that must be unique.
    std::string id;
    std::string type;
    std::string name;
    std::string productId; ///< The key.
    std::string des;
    int order = 0;
    std::string prize;
    std::string img;
    std::string orgPrize;
    std::string title;

    PaymentTable() = default;
    // Takes exactly ten values in field order.
    PaymentTable(std::initializer_list<Value> columns) { Assign(columns); }
    static std::shared_ptr<PaymentTable> DeserializePaymentTable(std::string_view json) {
        return Deserialize<PaymentTable>(json);
    }

    int GetTypeId() const override { return 6; }

    REFLECTED
};

} // namespace cfg
