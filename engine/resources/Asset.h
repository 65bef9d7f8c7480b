#pragma once

#include "engine/core/Object.h"

#include <string_view>

namespace Engine {

/// Base of everything that is loaded by path and shared through `std::shared_ptr`.
/// Any reflected asset class can be stored as "name.asset.json": its members, and its class under "type".
class Asset : public Object {
public:
    /// The resource path it was loaded by; empty for one made at run time.
    const std::string& path() const { return _path; }
    /// The last part of the path.
    std::string_view name() const { return std::string_view(_path).substr(_path.rfind('/') + 1); }

    std::string ToString() const override;

private:
    friend class Resources;

    std::string _path;

    REFLECTED
};

/// The text of a ".json" or ".txt" file, as it stands.
class TextAsset final : public Asset {
public:
    std::string text;

    REFLECTED
};

} // namespace Engine
