/*
 * Fills a record when its class sets it up and blanks it for reuse by the reference pool.
 */
#include "framework/kernel/pools/ObjectBase.h"

#include "engine/platform/Clock.h"
#include "engine/reflect/Reflect.h"

#include <fmt/format.h>

namespace QV {

REFLECT(ObjectBase, IReference, Name, Target, Priority, LastUseTime, CustomCanReleaseFlag)

void ObjectBase::Clear() {
    _name.clear();
    _target = nullptr;
    _priority = 0;
    _lastUseTime = 0;
}

void ObjectBase::Initialize(std::string_view name, const Ref<Object>& target, int priority) {
    // Checked before any field is written, so a failed call leaves the record as it was.
    if (!target) {
        throw Error(fmt::format("Target '{}' is invalid.", name));
    }
    _name = name;
    _target = target;
    _priority = priority;
    // Setting up counts as a use, so expiry runs from here until the first spawn.
    _lastUseTime = Clock::Get().MonotonicSeconds();
}

} // namespace QV
