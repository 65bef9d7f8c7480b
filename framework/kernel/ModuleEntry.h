#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"

namespace QV {

/// Creates each module on its first request, keeps them ordered by priority, updates them and shuts them down.
class ModuleEntry {
public:
    /// The module behind an interface: the class of the interface's name without its "I".
    template <class T> static T& GetModule() {
        return Cached<T>([]() -> ModuleAbstract& { return GetModule(ClassBehind(TypeOf<T>())); });
    }

    /// The module of exactly that class.
    template <std::derived_from<ModuleAbstract> T> static T& GetModuleInternal() {
        return Cached<T>([]() -> ModuleAbstract& { return GetModule(T::StaticType()); });
    }
    static ModuleAbstract& GetModuleInternal(const Type& moduleType) { return GetModule(moduleType); }

    static ModuleAbstract& GetModule(const Type& moduleType);
    /// Throws, before any constructor runs, for a class that is no module.
    static ModuleAbstract& CreateModule(const Type& moduleType);

    static void Update(float elapseSeconds, float realElapseSeconds);
    static bool IsInitEnd();

    /// Shuts all modules down, the lowest priority first, and only then frees them.
    static void Shutdown();
    /// Whether `Shutdown` is under way. A module that others may still ask for then must stay harmless to call.
    static bool isShuttingDown();

    template <std::derived_from<ModuleAbstract> T> static void ShutdownModule() {
        ShutdownModule(GetModuleInternal<T>());
    }

private:
    /// A request costs a check of the handle; only the first after a start searches.
    template <class T> static T& Cached(ModuleAbstract& (*find)()) {
        static Ref<ModuleAbstract> module;
        static T* view = nullptr;
        if (!module) {
            ModuleAbstract& found = find();
            view = dynamic_cast<T*>(&found);
            if (!view) {
                throw Error(found.sModuleName() + " does not implement its interface.");
            }
            module = found;
        }
        return *view;
    }

    static const Type& ClassBehind(const Type& interface);
    static void ShutdownModule(ModuleAbstract& module);
};

} // namespace QV
