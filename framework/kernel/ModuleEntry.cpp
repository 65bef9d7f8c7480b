/*
 * Owns the modules in one list sorted by descending priority. `GetModule` searches it and falls
 * back to `CreateModule`, which inserts the new module at its place. `Update` walks the list
 * forwards, while `IsInitEnd` and `Shutdown` walk it backwards.
 */
#include "framework/kernel/ModuleEntry.h"

#include "engine/runtime/Runtime.h"
#include "framework/kernel/containers/LinkedListed.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/pools/ReferencePool.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/TAssembly.h"

namespace QV {

namespace {

/// Lives in the engine, so that nothing of the framework outlasts it, whatever asks for a module on the way out.
struct Registry final : System {
    using List = LinkedListed<std::unique_ptr<ModuleAbstract>>;

    ~Registry() override {
        qv::bInitComplete = false;
        // Modules still listed here are freed without a call of their `Shutdown`.
        qv::ClearAllModule();
        lFrameModules.Clear();
        ReferencePool::ClearAll();
    }

    List::Node* Find(const Type& type) const {
        List::Node* node = lFrameModules.First();
        // The type must match exactly: a request for a base class does not find a module of a
        // derived class.
        while (node && node->Value()->GetType() != type) {
            node = node->Next();
        }
        return node;
    }

    List lFrameModules;
    bool isShuttingDown = false;
};

Registry& TheRegistry() { return Runtime::Use<Registry>(); }

} // namespace

ModuleAbstract& ModuleEntry::GetModule(const Type& moduleType) {
    auto* const node = TheRegistry().Find(moduleType);
    return node ? *node->Value() : CreateModule(moduleType);
}

ModuleAbstract& ModuleEntry::CreateModule(const Type& moduleType) {
    // Must come before the cast below, which is unchecked.
    if (!moduleType.IsA(ModuleAbstract::StaticType())) {
        throw Error("Cannot convert " + moduleType.fullName() + " to QV.ModuleAbstract.");
    }
    if (!moduleType.canCreate()) {
        throw Error(TString::format("Can not create module '{0}'.", moduleType.fullName()));
    }
    std::unique_ptr<ModuleAbstract> module(static_cast<ModuleAbstract*>(moduleType.Create().release()));
    // The place is sought only after the constructor has run, since that constructor may create
    // modules of its own and change the list.
    Registry::List& modules = TheRegistry().lFrameModules;
    auto* lower = modules.First();
    // Stops at the first strictly lower priority, so equals keep their order of creation: a new 3
    // in the list 5, 3, 0 goes between 3 and 0.
    while (lower && lower->Value()->iPriority() >= module->iPriority()) {
        lower = lower->Next();
    }
    return *(lower ? modules.AddBefore(lower, std::move(module)) : modules.AddLast(std::move(module)))->Value();
}

void ModuleEntry::Update(float elapseSeconds, float realElapseSeconds) {
    for (auto* node = TheRegistry().lFrameModules.First(); node; node = node->Next()) {
        if (node->Value()->IsInitEnd(false)) {
            node->Value()->Update(elapseSeconds, realElapseSeconds);
        }
    }
}

bool ModuleEntry::IsInitEnd() {
    // Reports only the first unready module from the back. An empty list counts as ready.
    for (auto* node = TheRegistry().lFrameModules.Last(); node; node = node->Previous()) {
        if (!node->Value()->IsInitEnd(false)) {
            qv::log().Dev(node->Value()->sModuleName());
            return false;
        }
    }
    return true;
}

void ModuleEntry::Shutdown() {
    Registry& registry = TheRegistry();
    registry.isShuttingDown = true;
    // All modules are shut down before the first is freed, so one that is shutting down can still
    // call another.
    for (auto* node = registry.lFrameModules.Last(); node; node = node->Previous()) {
        Guard([&] { node->Value()->Shutdown(); });
    }
    while (registry.lFrameModules.Last()) {
        registry.lFrameModules.RemoveLast();
    }
    registry.isShuttingDown = false;
    ReferencePool::ClearAll();
    TAssembly::Clear();
}

bool ModuleEntry::isShuttingDown() { return TheRegistry().isShuttingDown; }

const Type& ModuleEntry::ClassBehind(const Type& interface) {
    if (interface.kind() == TypeKind::Class) {
        throw Error(TString::format("You must get module by interface, but '{0}' is not.", interface.fullName()));
    }
    std::string name = interface.fullName();
    // Cuts the first letter of the short name and keeps the namespace: "QV.IConfigCommon" has 16
    // characters and its short name 13, so index 3 goes and "QV.ConfigCommon" is left.
    name.erase(name.size() - interface.name().size(), 1);
    const Type* type = Type::Find(name);
    return type ? *type : throw Error(TString::format("Can not find module type '{0}'.", name));
}

void ModuleEntry::ShutdownModule(ModuleAbstract& module) {
    module.Shutdown();
    TheRegistry().lFrameModules.Remove(TheRegistry().Find(module.GetType()));
}

} // namespace QV
