#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {

class Object;
class Type;
template <class T> class TypeBuilder;

/// Names one object for ever: a slot of the object table and the generation in which the object held it.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

/// Base of everything that a `Ref` or a `Delegate` can point at and that reflection can find by name.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}                ///< A copy is an object of its own.
    Object& operator=(const Object&) { return *this; } // NOLINT(*-unhandled-self-assignment)
    virtual ~Object();

    ObjectId objectId() const { return _objectId; }

    /// The object of that id, or null once it is gone.
    static Object* Resolve(ObjectId id) {
        const Slot& slot = SlotAt(id.index);
        return slot.generation.load(std::memory_order_relaxed) == id.generation ? slot.object : nullptr;
    }

    /// How many objects exist.
    static std::size_t liveCount();

    static const Type& StaticType();
    virtual const Type& GetType() const { return StaticType(); }

    /// The text form for logs and inspectors: the full class name unless overridden.
    virtual std::string ToString() const;

protected:
    /// Makes every handle of `other` point at this object, and the other way round.
    void SwapIdentity(Object& other);

private:
    struct Slot {
        Object* object;
        std::atomic<std::uint32_t> generation;
        std::uint32_t nextFree;
    };

    // The table grows by chunks that never move, so resolving takes no lock.
    static constexpr std::uint32_t kChunkSize = 4096;
    static constexpr std::uint32_t kMaxChunks = 4096;
    static std::array<Slot, kChunkSize> _firstChunk;
    static std::array<Slot*, kMaxChunks> _chunks;

    static Slot& SlotAt(std::uint32_t index) { return _chunks[index / kChunkSize][index % kChunkSize]; }

    ObjectId _objectId;
};

} // namespace Engine

/// Ends the body of a class that reflection knows. Its source file lists the members with `REFLECT`.
#define REFLECTED                                                                                                      \
public:                                                                                                                \
    static const ::Engine::Type& StaticType();                                                                         \
    const ::Engine::Type& GetType() const override { return StaticType(); }                                            \
    template <class Self> static void Describe(::Engine::TypeBuilder<Self>& builder);
