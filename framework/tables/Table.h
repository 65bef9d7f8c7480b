#pragma once

#include "engine/reflect/Reflect.h"
#include "framework/kernel/Prelude.h"
#include "framework/tables/BeanBase.h"

#include <fmt/format.h>

namespace cfg {

/// A table of any kind of row.
class TableBase : public Object {
public:
    /// In the order of the text.
    virtual std::vector<std::shared_ptr<BeanBase>> rows() const = 0;

    void Resolve(const TableMap& _tables) const;
    void TranslateText(const Translator& translator) const;
    /// Puts what makes no sense in the rows back to its default, naming each row of `file`; drops the rows that
    /// refuse it.
    virtual void CheckRows(std::string_view /*file*/) {}

    REFLECTED
};

/// The rows of a JSON array, by the member `kKey` and in their order.
template <class Row, auto kKey = &Row::id> class Table : public TableBase {
public:
    using Key = std::remove_cvref_t<decltype(std::declval<Row>().*kKey)>;
    using KeyView = std::conditional_t<std::same_as<Key, std::string>, std::string_view, Key>;

    /// Throws for a text that is no array of rows and for a key that occurs twice.
    explicit Table(std::string_view _json) {
        const Json json = Json::Parse(_json);
        for (const Json& item : json.items()) {
            const auto row = _dataList.emplace_back(std::make_shared<Row>());
            try {
                ReadJson(*row, item);
            } catch (const Error&) {
                Detail::RethrowAt("row " + std::to_string(_dataList.size()));
            }
            if (std::exchange(_dataMap[(*row).*kKey], row)) {
                throw Error("the key \"" + Value((*row).*kKey).ToString() + "\" occurs twice");
            }
        }
    }

    const OrderedMap<Key, std::shared_ptr<Row>>& DataMap() const { return _dataMap; }
    const std::vector<std::shared_ptr<Row>>& DataList() const { return _dataList; }

    std::shared_ptr<Row> GetOrDefault(KeyView key) const { return _dataMap.contains(key) ? _dataMap.at(key) : nullptr; }
    /// Throws, naming the table and the key, when there is no such row.
    Row& Get(KeyView key) const {
        if (!_dataMap.contains(key)) {
            throw Error(fmt::format("{} has no row \"{}\"", GetType().name(), key));
        }
        return *_dataMap.at(key);
    }
    Row& operator[](KeyView key) const { return Get(key); }

    std::vector<std::shared_ptr<BeanBase>> rows() const override { return {_dataList.begin(), _dataList.end()}; }

    void CheckRows(std::string_view file) override {
        std::erase_if(_dataList, [&](const std::shared_ptr<Row>& row) {
            const Key& key = (*row).*kKey;
            if (row->Check(fmt::format("{}[{}]", file, key))) {
                return false;
            }
            _dataMap.erase(key);
            return true;
        });
    }

private:
    OrderedMap<Key, std::shared_ptr<Row>> _dataMap;
    std::vector<std::shared_ptr<Row>> _dataList;

    REFLECT_TEMPLATE(Table, TableBase, DataMap, DataList, GetOrDefault)
};

} // namespace cfg
