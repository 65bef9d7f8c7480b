/*
 * Keeps a module's one record in memory and writes it to local storage. `initLocalData` loads or
 * creates it, `saveData` marks it as changed, and `_saveToLocal` writes only while that mark is
 * set, either at once or from a repeating routine. `ShutdownInternal` writes a change that is
 * still waiting, then drops the record.
 */
#include "framework/kernel/ModuleAbstract.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/Loom.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/storage/ILocalStorageCommon.h"

namespace QV {

REFLECT(ModuleAbstract, Object, iPriority, IsInitEnd, sModuleName)

void ModuleAbstract::onCheckLocalData() { qv::log().Warning(sModuleName() + "onCheckLocalData no 实现"); }

void ModuleAbstract::ShutdownInternal() {
    std::exchange(localStorageRoutine, nullptr).Stop();
    if (!_dLocalStorage.empty()) {
        _saveToLocal();
        _dLocalStorage.Reset();
        qv::events().Off(EnumEventType::Global_Event_NewDay, {this, &ModuleAbstract::onNewDay});
    }
}

void ModuleAbstract::initLocalData() {
    // A held record means the set-up has run, so a second call adds neither another routine nor
    // another event handler.
    if (!_dLocalStorage.empty()) {
        return;
    }
    // A class named ShopModule would use the key "ShopModuleData"; renaming the class therefore
    // loses sight of its stored record.
    _sLocalStorageKey = GetType().name() + "Data";
    onCheckLocalData();
    saveData();
    if (fTimeOut() > 0) {
        localStorageRoutine = qv::loom().InvokeLoop({this, &ModuleAbstract::_saveToLocal}, fTimeOut(), Loom::kForever);
    }
    qv::events().On(EnumEventType::Global_Event_NewDay, {this, &ModuleAbstract::onNewDay});
}

void ModuleAbstract::saveData() {
    _bWaitSave = true;
    if (fTimeOut() <= 0) {
        _saveToLocal();
    }
}

void ModuleAbstract::ForceSaveData() { qv::localStorage().SetObject(_sLocalStorageKey, _dLocalStorage); }

Value ModuleAbstract::ReadRecord(const Type& type) const {
    Value record = Value::Default(type);
    if (const auto text = qv::localStorage().GetObject<std::string>(_sLocalStorageKey); !text.empty()) {
        try {
            record = TString::ToType(text, type);
        } catch (const Error& error) {
            qv::log().Error("The stored record '{0}' is unreadable: {1}", _sLocalStorageKey, error.what());
        }
    }
    return record;
}

void ModuleAbstract::_saveToLocal() {
    // The mark is cleared as it is read, so ticks without a change write nothing.
    if (std::exchange(_bWaitSave, false)) {
        ForceSaveData();
    }
}

} // namespace QV
