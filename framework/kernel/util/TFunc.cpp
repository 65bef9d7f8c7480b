/*
 * Tells whether the program counts as a simulation, creates components that outlast a scene, and
 * orders dotted version numbers.
 */
#include "framework/kernel/util/TFunc.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/qv.h"

namespace QV {

bool TFunc::IsEditorAndVersion() { return IsEditor() || Runtime::Get().platform().version == kTestVersion; }

// The manager gets no parent and is itself kept across loads. Any other type hangs below
// `qv::instance()`, which must therefore exist first, and needs no mark of its own.
Ref<Component> TFunc::DontDestroyCreate(const Type& type, std::string_view sName) {
    const bool isManager = type == QVManager::StaticType();
    const auto object = SceneObject::Create(sName.empty() ? "C_" + type.name() : std::string(sName),
                                            isManager ? nullptr : &qv::instance()->transform());
    if (isManager) {
        object->KeepAcrossLoads();
    }
    return object->AddComponent(type);
}

// The number of dots decides before any number does: "1.0.0" is later than "2.0". With equal dots
// the parts are compared as numbers, so "1.10" is later than "1.9", and "1.01" equals "1.1".
int TFunc::VersionCompare(std::string_view curVer, std::string_view nextVer) {
    const auto sign = [](bool isLater) { return isLater ? 1 : -1; };
    const auto takePart = [](std::string_view& version) {
        const std::string_view part = version.substr(0, version.find('.'));
        // The extra 1 drops the dot; the minimum covers the last part, which has none.
        version.remove_prefix(std::min(part.size() + 1, version.size()));
        return ParseNumber<int>(part).value_or(0);
    };
    if (curVer == nextVer) {
        return 0;
    }
    if (curVer.empty() || nextVer.empty()) {
        return sign(nextVer.empty());
    }
    if (const auto more = std::ranges::count(curVer, '.') - std::ranges::count(nextVer, '.'); more != 0) {
        return sign(more > 0);
    }
    while (!curVer.empty() || !nextVer.empty()) {
        const int current = takePart(curVer);
        const int next = takePart(nextVer);
        if (current != next && (current > 0 || next > 0)) {
            return sign(current > next);
        }
    }
    return 0;
}

} // namespace QV
