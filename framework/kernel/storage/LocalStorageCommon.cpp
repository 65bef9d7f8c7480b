#include "framework/kernel/storage/LocalStorageCommon.h"

#include "engine/reflect/Reflect.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/sdk/bridge/IPackageCommon.h"

#include <fmt/format.h>

namespace QV {

REFLECT(LocalStorageCommon, ModuleAbstract, lLocalStorageKeys, GetObject, SetObject, Remove, RemoveAll, Getstring,
        Setstring)

namespace {

constexpr std::string_view kKeyListKey = "QV.LocalStorageCommonData";

} // namespace

void ILocalStorageCommon::RethrowFor(std::string_view sKey) {
    try {
        throw;
    } catch (const Error& error) {
        throw Error(fmt::format("the stored value '{}' is unreadable: {}", sKey, error.what()), error.where());
    }
}

std::string ILocalStorageCommon::OutOfRange(std::string_view sKey, std::string_view text) {
    return fmt::format("the stored value '{}' is out of range: {}", sKey, text);
}

LocalStorageCommon::LocalStorageCommon() : _sPluginName(qv::package().GetCurrentName()) {
    bInitEnd = true;
    if (!ReadKeyList()) {
        lLocalStorageKeys = {FullKey(kKeyListKey)};
    }
}

/// Tells whether a list was stored; one stored empty stays empty.
bool LocalStorageCommon::ReadKeyList() {
    if (Getstring(kKeyListKey).empty()) {
        return false;
    }
    try {
        lLocalStorageKeys = GetObject<std::vector<std::string>>(kKeyListKey);
        return true;
    } catch (const Error& error) {
        qv::log().Error("{0}", error.what());
        return false;
    }
}

void LocalStorageCommon::SetObject(std::string_view sKey, const Value& oObj, bool bLocal) {
    const std::string text = TString::ToJson(oObj);
    if (text.empty()) {
        qv::log().Warning("KXLocalStorage:SetObject:key:{0}---json=={1}---oObj=={2}", sKey, text, oObj);
    }
    Setstring(sKey, text, bLocal);
}

void LocalStorageCommon::Remove(std::string_view sKey, bool bSave) {
    const std::string key = FullKey(sKey);
    if (std::erase(lLocalStorageKeys, key) > 0) {
        KeyValueStore::Get().Remove(key);
        _reported.erase(key);
        if (bSave) {
            SetObject(kKeyListKey, lLocalStorageKeys);
        }
    }
}

/// Removes each key without saving, then writes the list once: the list is stored empty, and takes its own key
/// back in memory on that write.
void LocalStorageCommon::RemoveAll() {
    for (std::size_t n = lLocalStorageKeys.size(); n > 0 && !lLocalStorageKeys.empty(); --n) {
        RemoveFirstKey();
    }
    SetObject(kKeyListKey, lLocalStorageKeys);
}

/// A listed key without the app's prefix, which only a damaged list holds, leaves the list and not the store.
void LocalStorageCommon::RemoveFirstKey() {
    const std::string first = lLocalStorageKeys.front();
    if (first.starts_with(prefix())) {
        Remove(std::string_view(first).substr(prefix().size()), false);
    } else {
        lLocalStorageKeys.erase(lLocalStorageKeys.begin());
    }
}

std::string LocalStorageCommon::Getstring(std::string_view sKey, bool) const {
    const std::string* stored = KeyValueStore::Get().Find(FullKey(sKey));
    std::string text = stored ? *stored : "";
    qv::log().Dev("KXLocalStorage:Getstring::{0}", text);
    return text;
}

void LocalStorageCommon::Setstring(std::string_view sKey, std::string_view sValue, bool) {
    const std::string key = FullKey(sKey);
    qv::log().Dev("KXLocalStorage:Setstring::{0} -- {1}", key, sValue);
    if (std::ranges::count(lLocalStorageKeys, key) == 0) {
        lLocalStorageKeys.push_back(key);
        SetObject(kKeyListKey, lLocalStorageKeys);
    }
    KeyValueStore::Get().Set(key, sValue);
    _reported.erase(key);
}

std::string LocalStorageCommon::_getObject(std::string_view sKey, const Value& oDefault, bool bLocal) const {
    const std::string text = Getstring(sKey, bLocal);
    return text.empty() ? TString::ToJson(oDefault) : text;
}

void LocalStorageCommon::ReportUnreadable(std::string_view sKey, std::string_view problem) const {
    if (_reported.insert(FullKey(sKey)).second) {
        qv::log().Warning("{0}; it is read as its default", problem);
    }
}

} // namespace QV
