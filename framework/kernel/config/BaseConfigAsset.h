#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/resources/Asset.h"
#include "engine/runtime/Runtime.h"
#include "framework/kernel/Prelude.h"

namespace QV {

namespace ConfigAssets {

std::string PathOf(const Type& type);
std::string OldPathOf(const Type& type);
/// From the first of the two paths that has one; null when neither does.
std::shared_ptr<Asset> Load(const Type& type);

} // namespace ConfigAssets

/// Base of a configuration asset `T`, stored as "config/T.asset.json". Without a file it has its defaults.
template <class T> class BaseConfigAsset : public Asset {
public:
    static T& instance() {
        Held& held = Runtime::Use<Held>();
        if (!held._instance) {
            held._instance = std::static_pointer_cast<T>(ConfigAssets::Load(T::StaticType()));
            if (held._instance) {
                static_cast<BaseConfigAsset&>(*held._instance).Check();
            }
        }
        if (!held._instance && !held._temInstance) {
            held._temInstance = std::make_shared<T>();
        }
        return held._instance ? *held._instance : *held._temInstance;
    }

    static std::string getPath() { return ConfigAssets::PathOf(T::StaticType()); }
    static std::string getPathOld() { return ConfigAssets::OldPathOf(T::StaticType()); }

    static void Clear() {
        Runtime::Use<Held>()._instance.reset();
        Runtime::Use<Held>()._temInstance.reset();
    }

protected:
    /// Puts what makes no sense in a loaded asset back to its default, saying which.
    virtual void Check() {}

private:
    struct Held final : System {
        std::shared_ptr<T> _instance;
        std::shared_ptr<T> _temInstance;
    };

    REFLECT_TEMPLATE(BaseConfigAsset, Asset, instance, getPath, getPathOld, Clear)
};

} // namespace QV
