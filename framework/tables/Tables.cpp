/*
 * Loads the seven tables through the caller's loader, then lets their rows refer to each other,
 * and finds tables by full or short name. Each table is parsed, checked and only then stored, and
 * an error is passed on with the file's name added.
 */
#include "framework/tables/Tables.h"

namespace cfg {

// These match the extern declarations in the header; a new table needs both, and an entry in the
// Load list.
template class Table<ImgTable>;
template class Table<AudioTable>;
template class Table<LanguageTable>;
template class Table<PrefabTable>;
template class Table<WindowTable>;
template class Table<PaymentTable, &PaymentTable::productId>;
template class Table<ShopTable>;

REFLECT(TbImg, TbImg::Table)
REFLECT(TbAudio, TbAudio::Table)
REFLECT(TbLanguage, TbLanguage::Table)
REFLECT(TbPrefab, TbPrefab::Table)
REFLECT(TbWindow, TbWindow::Table)
REFLECT(TbPayment, TbPayment::Table)
REFLECT(TbShop, TbShop::Table)
REFLECT(Tables, Object, TbImg, TbAudio, TbLanguage, TbPrefab, TbWindow, TbPayment, TbShop, TranslateText)

namespace {

template <class T> void Add(TableMap& tables, const Delegate<std::string(std::string_view)>& loader) {
    const std::string& name = T::StaticType().name();
    std::string fileName;
    std::ranges::transform(name, std::back_inserter(fileName), [](char c) { return char(std::tolower(c)); });
    try {
        const auto table = std::make_shared<T>(loader(fileName));
        table->CheckRows(fileName);
        tables[name] = table;
    } catch (const Error&) {
        Detail::RethrowAt(fileName);
    }
}

template <class... T> TableMap Load(const Delegate<std::string(std::string_view)>& loader) {
    TableMap tables;
    (Add<T>(tables, loader), ...);
    return tables;
}

} // namespace

Tables::Tables(const Delegate<std::string(std::string_view)>& loader)
    : dTables(
          Load<cfg::TbImg, cfg::TbAudio, cfg::TbLanguage, cfg::TbPrefab, cfg::TbWindow, cfg::TbPayment, cfg::TbShop>(
              loader)) {
    // Resolving waits until all tables are loaded, so a row may refer to a table later in the
    // list.
    for (const auto& [name, table] : dTables) {
        table->Resolve(dTables);
    }
}

void Tables::TranslateText(const Translator& translator) const {
    for (const auto& [name, table] : dTables) {
        table->TranslateText(translator);
    }
}

TableBase* Tables::Find(std::string_view name) const {
    std::string key(name);
    if (!name.empty() && !name.starts_with("Tb")) {
        // Only the first letter is raised: "window" becomes "TbWindow", while "WINDOW" becomes
        // "TbWINDOW" and is not found. An empty name skips this step, as it has no first letter.
        key.replace(0, 1, {'T', 'b', char(std::toupper(static_cast<unsigned char>(name[0])))});
    }
    return dTables.contains(key) ? dTables.at(key).get() : nullptr;
}

} // namespace cfg
