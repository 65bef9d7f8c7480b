#include "framework/debugpanel/inspect/table/AssetTable.h"

#include "framework/debugpanel/inspect/ServiceKeys.h"

namespace QV::DebugPanel {

REFLECT(AssetTable, cfg::TableBase, DataMap)

AssetTable::AssetTable(std::span<const std::shared_ptr<Asset>> assets) {
    for (const auto& asset : assets) {
        // A text has no members to tell its secrets by.
        if (asset && !dynamic_cast<const TextAsset*>(asset.get())) {
            _assets[asset->name()] = WithoutServiceKeys(ToJson(*asset));
        }
    }
}

} // namespace QV::DebugPanel
