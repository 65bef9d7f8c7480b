#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/Value.h"
#include "framework/kernel/Prelude.h"

namespace cfg {

using namespace Engine;

class TableBase;

/// The tables by name, as in "TbShop".
using TableMap = OrderedMap<std::string, std::shared_ptr<TableBase>>;
/// Gives the text for a key and its present text.
using Translator = Delegate<std::string(const std::string&, const std::string&)>;

/// Base of a table's row. Its members can also be looked up by name, as they were at the first lookup.
class BeanBase : public Object {
public:
    const Json& dicValue() const;
    bool ContainsKey(std::string_view key) const { return GetOrDefault(key) != nullptr; }
    const Json* GetOrDefault(std::string_view key) const { return dicValue().Find(key); }
    /// Throws when there is no such member.
    const Json& Get(std::string_view key) const { return dicValue().At(key); }
    const Json& operator[](std::string_view key) const { return Get(key); }

    virtual int GetTypeId() const = 0;

    /// For rows that refer to other tables or hold texts to translate; none of ours does.
    virtual void Resolve(const TableMap& /*_tables*/) {}
    virtual void TranslateText(const Translator& /*translator*/) {}
    /// Puts what makes no sense back to its default, naming it under `where`; false when the row cannot stand.
    virtual bool Check(std::string_view /*where*/) { return true; }

    /// As in "{ id:1,gold:500,ad:0,isAD:0,}".
    std::string ToString() const override;

protected:
    /// How many of the reflected fields, from the first, are the row's columns; the rest belong to the running program.
    virtual std::size_t columnCount() const { return GetType().members().size(); }
    /// Sets the columns in their order.
    void Assign(std::initializer_list<Value> columns);

    template <class Row> static std::shared_ptr<Row> Deserialize(std::string_view json) {
        return FromJson<std::shared_ptr<Row>>(Json::Parse(json));
    }

private:
    mutable Json _dicValue;

    REFLECTED
};

} // namespace cfg
