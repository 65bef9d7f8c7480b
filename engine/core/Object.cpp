/*
 * Gives every object an id made of a slot index and that slot's generation. The constructor takes
 * a freed slot if there is one, else a new one; the destructor raises the generation and puts the
 * slot on the free list.
 */
#include "engine/core/Object.h"

#include "engine/core/Error.h"
#include "engine/core/Ref.h"

#include <mutex>

namespace Engine {

namespace {

// Guards taking and freeing slots: singletons may be made on any thread. Slot 0 stays empty for the null id.
constinit std::mutex slotMutex;
constinit std::uint32_t slotCount = 1;
constinit std::uint32_t firstFreeSlot = 0;
constinit std::size_t objectCount = 0;

} // namespace

constinit std::array<Object::Slot, Object::kChunkSize> Object::_firstChunk{};
constinit std::array<Object::Slot*, Object::kMaxChunks> Object::_chunks{_firstChunk.data()};

Object::Object() {
    const std::scoped_lock lock(slotMutex);
    std::uint32_t index = firstFreeSlot;
    if (index != 0) {
        firstFreeSlot = SlotAt(index).nextFree;
    } else {
        if (slotCount % kChunkSize == 0) {
            // Chunk 0 is static, so allocation starts with chunk 1. Existing chunks stay where
            // they are as the table grows, and `at` throws when it is full.
            _chunks.at(slotCount / kChunkSize) = new Slot[kChunkSize]{};
        }
        index = slotCount++;
    }
    Slot& slot = SlotAt(index);
    slot.object = this;
    _objectId = {index, slot.generation.load(std::memory_order_relaxed)};
    ++objectCount;
}

Object::~Object() {
    const std::scoped_lock lock(slotMutex);
    Slot& slot = SlotAt(_objectId.index);
    // The next object in this slot gets a different id: after {5, 3} comes {5, 4}.
    slot.generation.fetch_add(1, std::memory_order_relaxed);
    slot.nextFree = firstFreeSlot;
    firstFreeSlot = _objectId.index;
    --objectCount;
}

std::size_t Object::liveCount() {
    const std::scoped_lock lock(slotMutex);
    return objectCount;
}

void Object::SwapIdentity(Object& other) {
    std::swap(_objectId, other._objectId);
    // The ids are already swapped, so each slot must be pointed at its new holder.
    SlotAt(_objectId.index).object = this;
    SlotAt(other._objectId.index).object = &other;
}

void ThrowStaleRef(bool wasSet) {
    throw Error(wasSet ? "The object has been destroyed, but a reference to it is still used."
                       : "A reference that points at no object is used.");
}

} // namespace Engine
