#pragma once

#include "engine/resources/Asset.h"
#include "framework/kernel/Prelude.h"

#include <memory>
#include <vector>

namespace QV {

/// The assets of a folder, as the one asset that a folder load gives and pools.
class AssetList final : public Asset {
public:
    explicit AssetList(std::vector<std::shared_ptr<Asset>> assets) : _assets(std::move(assets)) {}

    const std::vector<std::shared_ptr<Asset>>& assets() const { return _assets; }

    /// The assets as `T`s; null where one is something else.
    template <class T> std::vector<std::shared_ptr<T>> As() const {
        std::vector<std::shared_ptr<T>> typed;
        typed.reserve(_assets.size());
        for (const auto& asset : _assets) {
            typed.push_back(std::dynamic_pointer_cast<T>(asset));
        }
        return typed;
    }

private:
    std::vector<std::shared_ptr<Asset>> _assets;

    REFLECTED
};

} // namespace QV
