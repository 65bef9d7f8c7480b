#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/util/TString.h"

#include <utility>

namespace QV {

/// Values kept between runs, as text under the app's name and their key. Empty text counts as no value.
/// `bLocal` changes nothing.
class ILocalStorageCommon {
public:
    /// Takes any value that is read.
    struct AnyValue {
        template <class T> bool operator()(const T& /*value*/) const { return true; }
    };

    virtual ~ILocalStorageCommon() = default;

    /// The stored value, else `oDefault` by way of its text, else the default of `T`. Throws when the text is no `T`.
    template <class T> T GetObject(std::string_view sKey, const Value& oDefault = {}, bool bLocal = false) const {
        try {
            return TString::ToType<T>(_getObject(sKey, oDefault, bLocal));
        } catch (const Error&) {
            RethrowFor(sKey);
        }
    }
    /// The same, but text that is no `T`, or a value that `isValid` refuses, reads as `oDefault` and is logged with its
    /// key, once until the key is written again.
    template <class T, class Predicate = AnyValue>
    T GetObjectOr(std::string_view sKey, const T& oDefault, Predicate isValid = {}) const {
        try {
            T value = GetObject<T>(sKey, oDefault);
            if (isValid(std::as_const(value))) {
                return value;
            }
            ReportUnreadable(sKey, OutOfRange(sKey, _getObject(sKey, oDefault, false)));
        } catch (const Error& error) {
            ReportUnreadable(sKey, error.what());
        }
        return oDefault;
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
    /// What a value that reads as its type, but cannot be used, is told as.
    static std::string OutOfRange(std::string_view sKey, std::string_view text);
    /// Logs `problem`, once for each key until it is written again.
    virtual void ReportUnreadable(std::string_view sKey, std::string_view problem) const = 0;
    virtual std::string _getObject(std::string_view sKey, const Value& oDefault, bool bLocal) const = 0;
};

} // namespace QV
