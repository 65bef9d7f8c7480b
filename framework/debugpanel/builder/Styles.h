#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/debugpanel/builder/EleStyle.h"

#include <initializer_list>
#include <memory>

namespace QV::NodeBuilder {

/// Styles by node path ("Root/Child"), by parent path followed by "/" and a star, or by a name that nodes list.
/// A key holds a style object, which further keys may share: applied through any of them, it is one style.
class Styles {
public:
    Styles() = default;
    Styles(std::initializer_list<std::pair<std::string, EleStyle>> entries) {
        for (const auto& [key, style] : entries) {
            (*this)[key] = style;
        }
    }

    /// The style under `key`, blank when it is new.
    EleStyle& operator[](std::string_view key) { return *Slot(key); }
    /// Registers the style object under `existing`, blank when it is new, also under `key`.
    void Share(std::string_view key, std::string_view existing) {
        std::shared_ptr<EleStyle> style = Slot(existing);
        _styles.insert_or_assign(std::string(key), std::move(style));
    }

    /// Null when no style has that key.
    const EleStyle* Find(std::string_view key) const {
        const auto found = _styles.find(key);
        return found == _styles.end() ? nullptr : found->second.get();
    }

private:
    std::shared_ptr<EleStyle>& Slot(std::string_view key) {
        std::shared_ptr<EleStyle>& style = _styles[std::string(key)];
        if (!style) {
            style = std::make_shared<EleStyle>();
        }
        return style;
    }

    TextMap<std::shared_ptr<EleStyle>> _styles;
};

} // namespace QV::NodeBuilder
