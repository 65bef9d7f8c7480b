#pragma once

#include "engine/core/Log.h"
#include "engine/reflect/TypeOf.h"
#include "engine/scene/Component.h"
#include "framework/kernel/Prelude.h"

namespace QV {

/// Where the program runs, the framework's own objects, versions and enumerations.
namespace TFunc {

/// A build of this version runs in simulation mode.
inline constexpr std::string_view kTestVersion = "99.99.999";

/// There is no authoring editor to run in.
constexpr bool IsEditor() { return false; }
bool IsEditorAndVersion();

/// A component on a new object that lives across scene loads: the manager's own, or a child of that.
/// Without a name the object is called "C_" and the class's.
Ref<Component> DontDestroyCreate(const Type& type, std::string_view sName = "");
template <class T> Ref<T> DontDestroyCreate(std::string_view sName = "") {
    return DontDestroyCreate(T::StaticType(), sName).template As<T>();
}

/// 1 when `curVer` is the later, -1 when it is the earlier, else 0. More parts count as later, whatever their numbers.
int VersionCompare(std::string_view curVer, std::string_view nextVer);
/// Asks about an iPhone's system, and so is false on every other.
constexpr bool IsGreaterEqualVersion(std::string_view /*needVersion*/, int /*platform*/) { return false; }
/// Asks in the authoring editor's dialog; without an editor the answer is no.
constexpr bool DisplayDialog(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*ok*/,
                             std::string_view /*cancel*/ = "") {
    return false;
}

template <class T> std::string ConvertEnumToString(T eVal) { return Detail::TextOf(eVal); }

/// The enumerator of that name; else the default, with a warning.
template <class T> T ConvertStringToEnum(std::string_view sVal) {
    const auto value = ParseEnum<T>(sVal);
    if (!value) {
        Log::Warning((TypeOf<T>().name() + " is no has ").append(sVal));
    }
    return value.value_or(T{});
}

} // namespace TFunc

} // namespace QV
