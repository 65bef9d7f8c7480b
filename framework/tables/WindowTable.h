#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/tables/BeanBase.h"

namespace cfg {

/// A window by its name.
class WindowTable final : public BeanBase {
public:
    std::string id;
    int type = 0; ///< The window group.
    int more = 0; ///< 0 for one instance at a time.
    std::string des;
    std::string customClassName;
    int order = 0; ///< Within the group.
    std::string path;
    int bDestroy = 0; ///< 1: destroyed when hidden, not pooled.
    int PauseOtherUI = 0;

    const std::string& Path() const { return path; }
    void Path(std::string value) { path = std::move(value); }

    WindowTable() = default;
    WindowTable(std::initializer_list<Value> columns) { Assign(columns); }
    static std::shared_ptr<WindowTable> DeserializeWindowTable(std::string_view json) {
        return Deserialize<WindowTable>(json);
    }

    bool Check(std::string_view where) override;

    int GetTypeId() const override { return 5; }

private:
    std::size_t columnCount() const override { return 7; }

    REFLECTED
};

} // namespace cfg
