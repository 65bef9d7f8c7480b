/*
 * Folds the scenes, the random source and the stored values into one 64-bit number. A single
 * digest is fed throughout, so the order of the walk and of the stored values matters as much as
 * their content. Digests can be compared just between builds that feed the same fields in the same
 * order.
 */
#include "tools/playtest/StateHash.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/storage/KeyValueStore.h"

#include <bit>
#include <string_view>

namespace Playtest {

using namespace Engine;

namespace {

/// FNV-1a, which is the same on every machine, fed with the exact bits of each number.
class Digest {
public:
    void Add(std::string_view text) {
        // The length goes in first, so that "ab" then "c" does not feed the same bytes as "a" then
        // "bc".
        Add(std::uint64_t(text.size()));
        for (const char letter : text) {
            AddByte(static_cast<unsigned char>(letter));
        }
    }

    void Add(std::uint64_t number) {
        // Shifting takes the lowest byte first, whatever the byte order of the machine.
        for (int shift = 0; shift < 64; shift += 8) {
            AddByte(std::uint8_t(number >> shift));
        }
    }

    template <int kLength, class T, glm::qualifier Q> void Add(const glm::vec<kLength, T, Q>& numbers) {
        for (int i = 0; i < kLength; ++i) {
            // The cast compiles for components of four bytes alone. It keeps the bits, so 0.0 and
            // -0.0 count as different.
            Add(std::uint64_t(std::bit_cast<std::uint32_t>(numbers[i])));
        }
    }

    void Add(const Quat& rotation) { Add(Vec4(rotation.x, rotation.y, rotation.z, rotation.w)); }

    std::uint64_t value() const { return _value; }

private:
    void AddByte(std::uint8_t byte) { _value = (_value ^ byte) * 0x100000001b3; }

    std::uint64_t _value = 0xcbf29ce484222325;
};

void AddObjects(Digest& digest) {
    for (const Ref<SceneObject>& root : SceneManager::Get().roots()) {
        root->Walk(true, [&](const SceneObject& object) {
            const Transform& transform = object.transform();
            digest.Add(object.name());
            // The active flag sits above the 32 bits of the child count: an active object with 3
            // children gives 0x100000003.
            digest.Add(std::uint64_t(object.activeSelf()) << 32 | std::uint32_t(transform.childCount()));
            digest.Add(transform.localPosition());
            digest.Add(transform.localRotation());
            digest.Add(transform.localScale());
        });
    }
}

} // namespace

std::uint64_t StateHash() {
    Digest digest;
    AddObjects(digest);
    digest.Add(Random::state());
    for (const auto& [key, text] : KeyValueStore::Get().values()) {
        digest.Add(key);
        digest.Add(text);
    }
    return digest.value();
}

} // namespace Playtest
