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
    /// The same, but text that is no `T` is logged once, with its key, and reads as `oDefault`.
    template <class T> T GetObjectOr(std::string_view sKey, const T& oDefault) const {
        try {
            return GetObject<T>(sKey, oDefault);
        } catch (const Error& error) {
            ReportUnreadable(sKey, error);
            return oDefault;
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
    /// Once for each key until it is written again.
    virtual void ReportUnreadable(std::string_view sKey, const Error& error) const = 0;
    virtual std::string _getObject(std::string_view sKey, const Value& oDefault, bool bLocal) const = 0;
};

} // namespace QV
