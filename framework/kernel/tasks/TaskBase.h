#pragma once

#include "engine/reflect/Value.h"
#include "framework/kernel/pools/IReference.h"

namespace QV {

/// A piece of work that waits in a `TaskPool` for an agent.
class TaskBase : public IReference {
public:
    int SerialId() const { return _serialId; }
    const std::string& Tag() const { return _tag; }
    int Priority() const { return _priority; } ///< Higher runs first.
    const Value& UserData() const { return _userData; }

    /// Set by the agent when it has finished.
    bool Done() const { return _done; }
    void Done(bool value) { _done = value; }

    virtual std::string Description() const { return {}; }

    void Initialize(int serialId, std::string_view tag, int priority, Value userData) {
        _serialId = serialId;
        _tag = tag;
        _priority = priority;
        _userData = std::move(userData);
        _done = false;
    }

    void Clear() override { Initialize(0, "", 0, {}); }

private:
    int _serialId = 0;
    std::string _tag;
    int _priority = 0;
    Value _userData;
    bool _done = false;
};

} // namespace QV
