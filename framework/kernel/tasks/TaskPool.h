#pragma once

#include "framework/kernel/containers/LinkedListed.h"
#include "framework/kernel/tasks/ITaskAgent.h"
#include "framework/kernel/tasks/TaskInfo.h"

namespace QV {

/// Runs queued tasks, highest priority first, on a fixed set of agents. It owns both. An agent may add and remove
/// tasks while it is called; one whose `Start` throws is freed and its task dropped.
template <std::derived_from<TaskBase> T> class TaskPool {
public:
    using Agent = ITaskAgent<T>;

    bool Paused() const { return _isPaused; }
    void Paused(bool value) { _isPaused = value; }

    int TotalAgentCount() const { return FreeAgentCount() + WorkingAgentCount(); }
    int FreeAgentCount() const { return int(_freeAgents.size()); }
    int WorkingAgentCount() const { return _working.Count(); }
    int WaitingTaskCount() const { return _waiting.Count(); }
    const LinkedListed<Pooled<T>>& WaitingListTasks() const { return _waiting; }

    void AddAgent(std::unique_ptr<Agent> agent) {
        if (!agent) {
            throw Error("Task agent is invalid.");
        }
        agent->Initialize();
        _freeAgents.push_back(_agents.emplace_back(std::move(agent)).get());
    }

    /// Queues the task behind all of its priority or a higher one.
    void AddTask(Pooled<T> task) {
        WaitingNode* before = _waiting.Last();
        while (before && before->Value()->Priority() < task->Priority()) {
            before = before->Previous();
        }
        before ? _waiting.AddAfter(before, std::move(task)) : _waiting.AddFirst(std::move(task));
    }

    bool RemoveTask(int serialId) {
        bool found = false;
        RemoveIf([&](const T& task) { return task.SerialId() == serialId && !std::exchange(found, true); });
        return found;
    }
    int RemoveTasks(std::string_view tag) {
        return RemoveIf([&](const T& task) { return task.Tag() == tag; });
    }
    int RemoveAllTasks() {
        return RemoveIf([](const T&) { return true; });
    }

    /// The invalid snapshot when there is no such task.
    TaskInfo GetTaskInfo(int serialId) const {
        std::vector<TaskInfo> found;
        Collect(found, [&](const T& task) { return task.SerialId() == serialId; });
        return found.empty() ? TaskInfo() : found.front();
    }

    /// These list the tasks in work first, then the waiting ones.
    void GetTaskInfos(std::string_view tag, std::vector<TaskInfo>& results) const {
        Collect(results, [&](const T& task) { return task.Tag() == tag; });
    }
    std::vector<TaskInfo> GetTaskInfos(std::string_view tag) const {
        std::vector<TaskInfo> results;
        GetTaskInfos(tag, results);
        return results;
    }
    void GetAllTaskInfos(std::vector<TaskInfo>& results) const {
        Collect(results, [](const T&) { return true; });
    }
    std::vector<TaskInfo> GetAllTaskInfos() const {
        std::vector<TaskInfo> results;
        GetAllTaskInfos(results);
        return results;
    }

    void Update(float elapseSeconds, float realElapseSeconds) {
        if (_isPaused || _isUpdating) {
            return;
        }
        const UpdateScope scope(*this);
        UpdateWorking(elapseSeconds, realElapseSeconds);
        StartWaiting();
    }

    void Shutdown() {
        RemoveAllTasks();
        for (; !_freeAgents.empty(); _freeAgents.pop_back()) {
            _freeAgents.back()->Shutdown();
        }
    }

private:
    struct Work {
        Agent* agent = nullptr;
        Pooled<T> task; ///< Null while the agent is being asked to start one.
    };
    using WorkNode = LinkedListNode<Work>;
    using WaitingNode = LinkedListNode<Pooled<T>>;

    /// Tasks removed during an update are kept until its end, as an agent may be in the middle of one.
    struct UpdateScope {
        explicit UpdateScope(TaskPool& owner) : pool(owner) { pool._isUpdating = true; }
        ~UpdateScope() {
            pool._isUpdating = false;
            pool._removed.clear();
        }

        TaskPool& pool;
    };

    void UpdateWorking(float elapseSeconds, float realElapseSeconds) {
        for (WorkNode* node = _working.First(); node; node = _nextWorking) {
            _nextWorking = node->Next();
            if (node->Value().task->Done()) {
                Free(node);
            } else {
                node->Value().agent->Update(elapseSeconds, realElapseSeconds);
            }
        }
    }

    /// Bounded, so that tasks that finish at once and queue further ones cannot hold the frame up for ever.
    void StartWaiting() {
        int offers = _waiting.Count();
        for (WaitingNode* node = _waiting.First(); node && !_freeAgents.empty() && offers-- > 0; node = _nextWaiting) {
            _nextWaiting = node->Next();
            Offer(node, *node->Value());
        }
    }

    void Offer(WaitingNode* node, T& task) {
        WorkNode* work = _working.AddLast({_freeAgents.back(), nullptr});
        _freeAgents.pop_back();
        try {
            Settle(work, node, task, work->Value().agent->Start(task));
        } catch (...) {
            if (work->List()) {
                Settle(work, node, task, StartTaskStatus::UnknownError);
            }
            throw;
        }
    }

    void Settle(WorkNode* work, WaitingNode* node, T& task, StartTaskStatus answer) {
        using enum StartTaskStatus;
        const bool stillWaits = node->Value().get() == &task;
        if (stillWaits && answer == CanResume) {
            work->Value().task = TakeWaiting(node);
            return;
        }
        if (stillWaits && answer == NeedOtherAgent && !_freeAgents.empty()) {
            Offer(node, task);
        }
        Free(work);
        if (stillWaits && (answer == Done || answer == UnknownError)) {
            TakeWaiting(node);
        }
    }

    /// Frees an agent and gives the task that it had.
    Pooled<T> Free(WorkNode* node) {
        _nextWorking = node == _nextWorking ? node->Next() : _nextWorking;
        Work work = _working.Take(node);
        work.agent->Reset();
        _freeAgents.push_back(work.agent);
        return std::move(work.task);
    }

    Pooled<T> TakeWaiting(WaitingNode* node) {
        _nextWaiting = node == _nextWaiting ? node->Next() : _nextWaiting;
        return _waiting.Take(node);
    }

    template <class F> int RemoveIf(F matches) {
        const std::size_t before = _removed.size();
        for (WaitingNode* next = _waiting.First(); WaitingNode* node = next;) {
            next = node->Next();
            if (matches(*node->Value())) {
                _removed.push_back(TakeWaiting(node));
            }
        }
        for (WorkNode* next = _working.First(); WorkNode* node = next;) {
            next = node->Next();
            if (node->Value().task && matches(*node->Value().task)) {
                _removed.push_back(Free(node));
            }
        }
        const int count = int(_removed.size() - before);
        if (!_isUpdating) {
            _removed.clear();
        }
        return count;
    }

    template <class F> void Collect(std::vector<TaskInfo>& results, F matches) const {
        results.clear();
        for (const Work& work : _working) {
            if (work.task && matches(*work.task)) {
                results.emplace_back(*work.task, work.task->Done() ? TaskStatus::Done : TaskStatus::Doing);
            }
        }
        for (const Pooled<T>& task : _waiting) {
            if (matches(*task)) {
                results.emplace_back(*task, TaskStatus::Todo);
            }
        }
    }

    std::vector<std::unique_ptr<Agent>> _agents;
    std::vector<Agent*> _freeAgents; // A stack.
    LinkedListed<Work> _working;
    LinkedListed<Pooled<T>> _waiting;
    std::vector<Pooled<T>> _removed;
    WorkNode* _nextWorking = nullptr; // Where the two walks of an update go on.
    WaitingNode* _nextWaiting = nullptr;
    bool _isPaused = false;
    bool _isUpdating = false;
};

} // namespace QV
