#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/tables/Tables.h"

namespace QV {

/// The configuration tables, once start-up has loaded them.
class IConfigCommon {
public:
    virtual ~IConfigCommon() = default;

    /// Null, with an error in the log, before they are loaded.
    virtual cfg::Tables* dData() const = 0;
    /// The same, but throws.
    cfg::Tables& tables() const { return dData() ? *dData() : throw Error("The configuration tables are not loaded."); }

    /// By its name, "TbWindow" or "window"; null, with a line in the log, when there is no such table of type `T`.
    template <class T> T* GetTable(std::string_view sTableName) const {
        return static_cast<T*>(FindTable(sTableName, T::StaticType()));
    }
    bool IsExistTable(std::string_view sTable) const { return GetTable<cfg::TableBase>(sTable) != nullptr; }

private:
    virtual cfg::TableBase* FindTable(std::string_view name, const Type& type) const = 0;
};

} // namespace QV
