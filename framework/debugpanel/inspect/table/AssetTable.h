#pragma once

#include "engine/resources/Asset.h"
#include "framework/kernel/Prelude.h"
#include "framework/tables/Table.h"

namespace QV::DebugPanel {

/// Configuration assets as one more table, for browsing: each is a row of JSON under its name.
class AssetTable final : public cfg::TableBase {
public:
    /// Takes the data assets and passes over texts and the like.
    explicit AssetTable(std::span<const std::shared_ptr<Asset>> assets);

    const OrderedMap<std::string, Json>& DataMap() const { return _assets; }

    std::vector<std::shared_ptr<cfg::BeanBase>> rows() const override { return {}; }

private:
    OrderedMap<std::string, Json> _assets;

    REFLECTED
};

} // namespace QV::DebugPanel
