/*
 * Tests a pool that gives waiting tasks to free agents, here two. An agent writes down the tag of
 * each task it is asked to start, answers as the test has scripted for that tag, and marks its
 * task done on its next update. The agent comes free one pool update after that, so a task takes
 * several updates to pass through.
 */
#include "framework/kernel/tasks/TaskPool.h"
#include "engine/core/Delegate.h"
#include "framework/kernel/pools/ReferencePool.h"

#include <gtest/gtest.h>

#include <map>

namespace Testing {

namespace {

using namespace QV;

struct Chore final : TaskBase {};

class TaskPoolTest : public testing::Test {
protected:
    struct Agent final : ITaskAgent<Chore> {
        explicit Agent(TaskPoolTest& owner) : test(owner) {}

        Chore* Task() const override { return task; }
        void Initialize() override {}
        void Update(float, float) override { task->Done(true); }
        void Shutdown() override { test.started += "."; }
        void Reset() override { task = nullptr; }
        StartTaskStatus Start(Chore& chore) override {
            task = &chore;
            test.started += chore.Tag();
            const auto answer = test.answers.find(chore.Tag());
            return answer == test.answers.end() ? StartTaskStatus::CanResume : answer->second();
        }

        TaskPoolTest& test;
        Chore* task = nullptr;
    };

    void SetUp() override {
        ReferencePool::ClearAll();
        pool.AddAgent(std::make_unique<Agent>(*this));
        pool.AddAgent(std::make_unique<Agent>(*this));
    }

    void TearDown() override {
        // Shutdown has to come first: it stops the agents, which write a dot each, and gives the
        // remaining tasks back to the reference pool.
        pool.Shutdown();
        EXPECT_TRUE(started.ends_with(".."));
        EXPECT_EQ(ReferencePool::GetCounters<Chore>().UsingReferenceCount, 0);
    }

    void Add(std::string_view tags, int priority = 0) {
        for (const char tag : tags) {
            auto chore = ReferencePool::Acquire<Chore>();
            // The tag's character doubles as the serial number, which is why tests look tasks up
            // by 'a'.
            chore->Initialize(tag, {&tag, 1}, priority, {});
            pool.AddTask(std::move(chore));
        }
    }

    TaskPool<Chore> pool;
    std::string started;
    std::map<std::string, Delegate<StartTaskStatus()>> answers;
};

TEST_F(TaskPoolTest, StartsTasksByPriorityAsAgentsComeFree) {
    Add("cd", 3);
    Add("b", 4);
    Add("e", 3);
    Add("a", 9);
    pool.Paused(true);
    pool.Update(0, 0);
    EXPECT_EQ(started, "");
    pool.Paused(false);
    pool.Update(0, 0);
    EXPECT_EQ(pool.GetTaskInfo('a').Status(), TaskStatus::Doing);
    pool.Update(0, 0);
    EXPECT_EQ(pool.GetTaskInfo('a').Status(), TaskStatus::Done);
    EXPECT_EQ(started, "ab");
    // a and b were done in the last update; this one frees their agents, and c and d start before
    // e because they were added first.
    pool.Update(0, 0);
    EXPECT_EQ(started, "abcd");
    EXPECT_EQ(pool.GetAllTaskInfos().back().Status(), TaskStatus::Todo);
    EXPECT_THROW(pool.GetTaskInfo('a').SerialId(), Error);
    EXPECT_TRUE(pool.RemoveTask('c'));
    EXPECT_EQ(pool.FreeAgentCount(), 1);
}

TEST_F(TaskPoolTest, OnlyAStartedTaskKeepsItsAgent) {
    answers["w"] = [] { return StartTaskStatus::HasToWait; };
    answers["o"] = [] { return StartTaskStatus::NeedOtherAgent; };
    answers["d"] = [] { return StartTaskStatus::Done; };
    answers["e"] = [] { return StartTaskStatus::UnknownError; };
    answers["t"] = []() -> StartTaskStatus { throw Error("broken"); };
    Add("wodert");
    EXPECT_THROW(pool.Update(0, 0), Error);
    // o is tried on both agents. w and o go on waiting, d, e and t are dropped, and r, with no
    // scripted answer, keeps its agent.
    EXPECT_EQ(started, "woodert");
    EXPECT_EQ(pool.WaitingTaskCount(), 2);
    EXPECT_EQ(pool.WorkingAgentCount(), 1);
}

TEST_F(TaskPoolTest, AnAgentMayRemoveAndAddTasksWhileItStartsOne) {
    answers["a"] = [&] {
        pool.RemoveTask('a');
        pool.RemoveTasks("b");
        // The answer asks to keep the agent, yet the task is already gone, so the agent must come
        // free.
        return StartTaskStatus::CanResume;
    };
    answers["x"] = [&] {
        Add("x");
        return StartTaskStatus::Done;
    };
    Add("abxx");
    pool.Update(0, 0);
    EXPECT_TRUE(started.starts_with("axx"));
    EXPECT_EQ(pool.FreeAgentCount(), 2);
    // Each x adds another; these wait for the next update, or starting them would never end.
    EXPECT_EQ(pool.WaitingTaskCount(), 2);
}

} // namespace

} // namespace Testing
