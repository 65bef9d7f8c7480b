/*
 * Fills, reads and resets the pooled event argument. An instance is acquired, given its id and
 * payloads, and emptied by Clear, so that nothing carries over to its next use.
 */
#include "framework/kernel/events/TEventArgs.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/pools/ReferencePool.h"
#include "framework/kernel/qv.h"

namespace QV {

REFLECT(BaseEventArgs, IReference, Id)
REFLECT(TEventArgs, BaseEventArgs)

Pooled<TEventArgs> TEventArgs::Create(Value one, Value two, Value three, Value four, Value five) {
    return CreateAndID("", std::move(one), std::move(two), std::move(three), std::move(four), std::move(five));
}

Pooled<TEventArgs> TEventArgs::CreateAndID(std::string_view id, Value one, Value two, Value three, Value four,
                                           Value five) {
    Pooled<TEventArgs> args = ReferencePool::Acquire<TEventArgs>();
    // Copies the text, so the caller's id need not outlive the call.
    args->customId = id;
    args->setParam(std::move(one), std::move(two), std::move(three), std::move(four), std::move(five));
    return args;
}

void TEventArgs::Clear() {
    customId.clear();
    _slots = {};
}

void TEventArgs::setParam(Value one, Value two, Value three, Value four, Value five) {
    _slots = {std::move(one), std::move(two), std::move(three), std::move(four), std::move(five)};
}

// Numbers run from 1 to 5 and are not checked: 1 reads _slots[0], 5 reads _slots[4]. An empty slot
// is only warned about and still returned; Read turns it into a default value.
const Value& TEventArgs::Slot(int number) const {
    const Value& slot = _slots[std::size_t(number - 1)];
    if (slot.empty()) {
        qv::log().Warning("EventArgs Count Not Has {0}", number);
    }
    return slot;
}

} // namespace QV
