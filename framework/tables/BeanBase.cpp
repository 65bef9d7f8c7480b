/*
 * Gives table rows lookup by name, printing and filling from a list, all driven by their reflected
 * members.
 */
#include "framework/tables/BeanBase.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/util/TString.h"

namespace cfg {

REFLECT(BeanBase, Object, ContainsKey, Get, GetTypeId)

const Json& BeanBase::dicValue() const {
    if (_dicValue.isNull()) {
        _dicValue = Json::Parse(QV::TString::ToJson(ToJson(*this)));
    }
    return _dicValue;
}

std::string BeanBase::ToString() const {
    std::string text = "{ ";
    for (const Member& column : GetType().members().first(columnCount())) {
        text.append(column.name).append(":").append(column.Get(this).ToString()).append(",");
    }
    return text + "}";
}

void BeanBase::Assign(std::initializer_list<Value> columns) {
    // Checked before anything is set, so a wrong count leaves the row untouched. PrefabTable
    // reflects six fields but has a columnCount of 4, so it takes four values.
    if (columns.size() != columnCount()) {
        throw Error(GetType().name() + " has another number of columns.");
    }
    for (std::size_t i = 0; const Value& value : columns) {
        GetType().members()[i++].Set(this, value);
    }
}

} // namespace cfg
