#pragma once

#include "framework/kernel/tasks/TaskBase.h"

namespace QV {

enum class TaskStatus : std::uint8_t { Todo, Doing, Done };

/// A snapshot of a task. The default one stands for no task, and throws when it is read.
class TaskInfo {
public:
    TaskInfo() = default;
    TaskInfo(const TaskBase& task, TaskStatus status)
        : _data(Data{task.SerialId(), task.Tag(), task.Priority(), task.UserData(), status, task.Description()}) {}

    bool IsValid() const { return _data.has_value(); }
    int SerialId() const { return data().serialId; }
    const std::string& Tag() const { return data().tag; }
    int Priority() const { return data().priority; }
    const Value& UserData() const { return data().userData; }
    TaskStatus Status() const { return data().status; }
    const std::string& Description() const { return data().description; }

private:
    struct Data {
        int serialId;
        std::string tag;
        int priority;
        Value userData;
        TaskStatus status;
        std::string description;
    };

    const Data& data() const { return _data ? *_data : throw Error("Data is invalid."); }

    std::optional<Data> _data;
};

} // namespace QV
