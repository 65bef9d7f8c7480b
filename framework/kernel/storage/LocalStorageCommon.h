#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/storage/ILocalStorageCommon.h"

#include <set>

namespace QV {

class LocalStorageCommon final : public ModuleAbstract, public ILocalStorageCommon {
public:
    /// The full keys written so far, in the order of their first write.
    std::vector<std::string> lLocalStorageKeys;

    LocalStorageCommon();

    int iPriority() const override { return 3; }
    void Shutdown() override {}

    void SetObject(std::string_view sKey, const Value& oObj, bool bLocal = false) override;
    void Remove(std::string_view sKey) override { Remove(sKey, true); }
    /// Without `bSave` the stored key list is left as it was.
    void Remove(std::string_view sKey, bool bSave);
    void RemoveAll();

    std::string Getstring(std::string_view sKey, bool bLocal = false) const;
    void Setstring(std::string_view sKey, std::string_view sValue = "", bool bLocal = false);

    /// What stands in front of every key.
    std::string prefix() const { return _sPluginName + "_"; }

private:
    bool ReadKeyList();
    void RemoveFirstKey();
    std::string _getObject(std::string_view sKey, const Value& oDefault, bool bLocal) const override;
    void ReportUnreadable(std::string_view sKey, std::string_view problem) const override;
    std::string FullKey(std::string_view key) const { return prefix().append(key); }

    std::string _sPluginName;
    /// The keys whose unreadable value has been reported.
    mutable std::set<std::string, std::less<>> _reported;

    REFLECTED
};

} // namespace QV
