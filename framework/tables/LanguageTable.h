/*
 * Holds one text in its translations, filled from JSON or from a list of column values.
 */
#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/tables/BeanBase.h"

namespace cfg {

/// A text in the twelve languages.
class LanguageTable final : public BeanBase {
public:
    std::string id;
    std::string des;
    std::string CN;
    std::string TW;
    std::string US;
    std::string KR;
    std::string JP;
    std::string IT;
    std::string FR;
    std::string DE;
    std::string ES;
    std::string TR;
    std::string BR;
    std::string VN;

    LanguageTable() = default;
    // Needs exactly fourteen values: id, des, then the twelve texts in field order. Any other
    // count makes Assign throw.
    LanguageTable(std::initializer_list<Value> columns) { Assign(columns); }
    static std::shared_ptr<LanguageTable> DeserializeLanguageTable(std::string_view json) {
        return Deserialize<LanguageTable>(json);
    }

    int GetTypeId() const override { return 3; }

    REFLECTED
};

} // namespace cfg
