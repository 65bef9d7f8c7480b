/*
 * Declares the module that owns the state machines. The templates of `IFsmCommon` turn an owner
 * class and a name into a key, then come here through the private overrides to find, store or
 * destroy the machine under it.
 */
#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/fsm/IFsmCommon.h"

namespace QV {

class FsmCommon final : public ModuleAbstract, public IFsmCommon {
public:
    FsmCommon() { bInitEnd = true; }

    using IFsmCommon::GetAllFsms;

    int Count() const override { return int(_fsms.size()); }
    void GetAllFsms(std::vector<FsmBase*>& results) const override;

    int iPriority() const override { return 1; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    FsmBase* Find(const TypeNamePair& key) const override;
    void CheckFree(const TypeNamePair& key) const override;
    FsmBase& Add(Pooled<FsmBase> fsm) override;
    bool Destroy(const TypeNamePair& key) override;

    // Sole owner of the machines: erasing an entry without moving its pointer out releases the
    // machine to the reference pool.
    OrderedMap<TypeNamePair, Pooled<FsmBase>> _fsms;
    std::vector<FsmBase*> _toUpdate; // Null where a machine was destroyed during the pass.

    REFLECTED
};

} // namespace QV
