#pragma once

#include "framework/kernel/Prelude.h"

#include <memory>

namespace QV {

/// A small record that `ReferencePool` recycles.
class IReference : public Object {
public:
    /// Puts the record back into its blank state and lets go of everything it holds.
    virtual void Clear() = 0;

private:
    friend class ReferenceCollection;

    /// The record's place in its queue, which a copy does not share.
    struct Link {
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) { return *this; } // NOLINT(*-unhandled-self-assignment)

        IReference* next = nullptr;
        bool isQueued = false;
    } _link;

    REFLECTED
};

struct ReferenceReleaser {
    void operator()(IReference* reference) const noexcept;
};

/// Owns a record of the reference pool and releases it, exactly once, when it is reset or goes out of scope.
template <class T> using Pooled = std::unique_ptr<T, ReferenceReleaser>;

} // namespace QV
