/*
 * Bundles the delegates through which a queued load reports its outcome and progress. The
 * constructors all end in the one that checks the success callback, so a bundle cannot be built
 * without it. The other two may be empty, so code that calls them has to test them first.
 */
#pragma once

#include "engine/core/Delegate.h"
#include "engine/reflect/Value.h"
#include "engine/resources/Asset.h"
#include "framework/kernel/Prelude.h"

namespace QV {

namespace Enums {
enum class LoadStatus : std::uint8_t { Success, NotExist, TypeError, AssetError };
} // namespace Enums

// A duration is in seconds; progress runs from 0 to 1.
using LoadSuccessCallback = Delegate<void(const std::string& assetName, const std::shared_ptr<Asset>& asset,
                                          float duration, const Value& userData)>;
using LoadFailureCallback = Delegate<void(const std::string& assetName, Enums::LoadStatus status,
                                          const std::string& errorMessage, const Value& userData)>;
using LoadUpdateCallback = Delegate<void(const std::string& assetName, float progress, const Value& userData)>;

/// Whom a queued load reports to. Only the success callback is required.
class LoadCallbacks {
public:
    explicit LoadCallbacks(LoadSuccessCallback success) : LoadCallbacks(std::move(success), nullptr, nullptr) {}
    LoadCallbacks(LoadSuccessCallback success, LoadFailureCallback failure, LoadUpdateCallback update = nullptr)
        : _success(std::move(success)), _failure(std::move(failure)), _update(std::move(update)) {
        // Checked on creation, so the error shows where the load is requested and not in a later
        // update when it completes.
        if (!_success) {
            throw Error("Load asset success callback is invalid.");
        }
    }
    // Takes only an exact LoadUpdateCallback as second argument. A nullptr or a bare lambda fails
    // the constraint and is left to the constructor above, as the failure callback.
    template <std::same_as<LoadUpdateCallback> Update>
    LoadCallbacks(LoadSuccessCallback success, Update update)
        : LoadCallbacks(std::move(success), nullptr, std::move(update)) {}

    const LoadSuccessCallback& LoadAssetSuccessCallback() const { return _success; }
    const LoadFailureCallback& LoadAssetFailureCallback() const { return _failure; }
    const LoadUpdateCallback& LoadAssetUpdateCallback() const { return _update; }

private:
    LoadSuccessCallback _success;
    LoadFailureCallback _failure;
    LoadUpdateCallback _update;
};

} // namespace QV
