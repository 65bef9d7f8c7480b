#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/tables/AudioTable.h"
#include "framework/tables/ImgTable.h"
#include "framework/tables/LanguageTable.h"
#include "framework/tables/PaymentTable.h"
#include "framework/tables/PrefabTable.h"
#include "framework/tables/ShopTable.h"
#include "framework/tables/Table.h"
#include "framework/tables/WindowTable.h"

namespace cfg {

// The tables are built in one file; the others only look rows up.
extern template class Table<ImgTable>;
extern template class Table<AudioTable>;
extern template class Table<LanguageTable>;
extern template class Table<PrefabTable>;
extern template class Table<WindowTable>;
extern template class Table<PaymentTable, &PaymentTable::productId>;
extern template class Table<ShopTable>;

class TbImg final : public Table<ImgTable> {
public:
    using Table::Table;

    REFLECTED
};

class TbAudio final : public Table<AudioTable> {
public:
    using Table::Table;

    REFLECTED
};

class TbLanguage final : public Table<LanguageTable> {
public:
    using Table::Table;

    REFLECTED
};

class TbPrefab final : public Table<PrefabTable> {
public:
    using Table::Table;

    REFLECTED
};

class TbWindow final : public Table<WindowTable> {
public:
    using Table::Table;

    REFLECTED
};

class TbPayment final : public Table<PaymentTable, &PaymentTable::productId> {
public:
    using Table::Table;

    REFLECTED
};

class TbShop final : public Table<ShopTable> {
public:
    using Table::Table;

    REFLECTED
};

/// All seven tables.
class Tables final : public Object {
public:
    TableMap dTables;

    /// `loader` gives the text of a file such as "tbshop". Throws, naming that file, when a table cannot be built.
    explicit Tables(const Delegate<std::string(std::string_view)>& loader);

    cfg::TbImg& TbImg() const { return *GetTable<cfg::TbImg>("TbImg"); }
    cfg::TbAudio& TbAudio() const { return *GetTable<cfg::TbAudio>("TbAudio"); }
    cfg::TbLanguage& TbLanguage() const { return *GetTable<cfg::TbLanguage>("TbLanguage"); }
    cfg::TbPrefab& TbPrefab() const { return *GetTable<cfg::TbPrefab>("TbPrefab"); }
    cfg::TbWindow& TbWindow() const { return *GetTable<cfg::TbWindow>("TbWindow"); }
    cfg::TbPayment& TbPayment() const { return *GetTable<cfg::TbPayment>("TbPayment"); }
    cfg::TbShop& TbShop() const { return *GetTable<cfg::TbShop>("TbShop"); }

    /// By its name, "TbWindow" or "window"; null when there is no such table of type `T`.
    template <class T> T* GetTable(std::string_view tableName) const { return dynamic_cast<T*>(Find(tableName)); }

    void TranslateText(const Translator& translator) const;

private:
    TableBase* Find(std::string_view name) const;

    REFLECTED
};

} // namespace cfg
