#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/util/TString.h"

namespace QV {

/// Values kept between runs, as text under the app's name and their key. Empty text counts as no value.
/// `bLocal` changes nothing.
class ILocalStorageCommon {
public:
    virtual ~ILocalStorageCommon() = default;

    /// The stored value, else `oDefault` by way of its text, else the default of `T`. Throws when the text is no `T`.
    template <class T> T GetObject(std::string_view sKey, const Value& oDefault = {}, bool bLocal = false) const {
        try {
            return TString::ToType<T>(_getObject(sKey, oDefault, bLocal));
        } catch (const Error&) {
            RethrowFor(sKey);
        }
    }
    /// The same as untyped JSON, whatever `type` is.
    Json GetObject(const Type& /*type*/, std::string_view sKey, const Value& oDefault = {}, bool bLocal = false) const {
        return GetObject<Json>(sKey, oDefault, bLocal);
    }

    virtual void SetObject(std::string_view sKey, const Value& oObj, bool bLocal = false) = 0;
    virtual void Remove(std::string_view sKey) = 0;

private:
    /// The error in flight, with the key in front, so that a damaged value tells where it lies.
    [[noreturn]] static void RethrowFor(std::string_view sKey);
    virtual std::string _getObject(std::string_view sKey, const Value& oDefault, bool bLocal) const = 0;
};

} // namespace QV
