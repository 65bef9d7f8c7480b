/*
 * Passes reference resolving and translation on to each row through rows(), whatever the row type.
 */
#include "framework/tables/Table.h"

namespace cfg {

REFLECT(TableBase, Object)

void TableBase::Resolve(const TableMap& _tables) const {
    for (const auto& row : rows()) {
        row->Resolve(_tables);
    }
}

void TableBase::TranslateText(const Translator& translator) const {
    for (const auto& row : rows()) {
        row->TranslateText(translator);
    }
}

} // namespace cfg
