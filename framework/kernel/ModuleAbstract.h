#pragma once

#include "engine/reflect/Value.h"
#include "engine/scene/Routine.h"
#include "framework/kernel/Prelude.h"

namespace QV {

class TEventArgs;

/// Base of the framework's services; see `ModuleEntry`. A module may keep one record in local storage.
class ModuleAbstract : public Object {
public:
    /// Higher ones are updated earlier and shut down later.
    virtual int iPriority() const { return 0; }
    virtual bool IsInitEnd(bool /*bLog*/ = false) const { return bInitEnd; }
    virtual void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void Shutdown() { ShutdownInternal(); }

    std::string sModuleName() const { return GetType().fullName(); }

protected:
    /// The real seconds between two writes of the record; 0 writes every change at once.
    virtual float fTimeOut() const { return 0; }
    /// Loads or creates the record, through `getLocalStorage`.
    virtual void onCheckLocalData();
    virtual void ShutdownInternal();
    virtual void onNewDay(TEventArgs& /*e*/) {}

    /// Call from the constructor to keep a record.
    void initLocalData();
    void saveData();
    void ForceSaveData();

    /// The held record, or else the stored one, or else a new one. Stored text that cannot be read is logged.
    template <class T> T& getLocalStorage(bool bCacheGet = true) {
        if (!bCacheGet || _dLocalStorage.empty()) {
            _dLocalStorage = ReadRecord(TypeOf<T>());
        }
        return const_cast<T&>(_dLocalStorage.As<T>());
    }

    bool bInitEnd = false;

private:
    Value ReadRecord(const Type& type) const;
    void _saveToLocal();

    std::string _sLocalStorageKey;
    bool _bWaitSave = false;
    Value _dLocalStorage;
    RoutineHandle localStorageRoutine;

    REFLECTED
};

} // namespace QV
