// A list of named steps that run one after another from the main loop.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace game {

class Task {
public:
    enum class State { New = 0, Running = 1, Done = 2 };
    /// Returns true if the task is done; otherwise something must call its finish() later.
    using Step = std::function<bool(Task&)>;

    explicit Task(Step step) : _step(std::move(step)) {}
    Task(std::string name, Step step) : _name(std::move(name)), _step(std::move(step)) {}

    /// Runs the step. True if the task is done afterwards.
    bool execute();
    void finish() { _state = State::Done; }
    /// Has the step run again at the next update.
    void repear() { _state = State::New; }

    State getState() const { return _state; }
    std::string getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

private:
    State _state = State::New;
    std::string _name;
    Step _step;
};

class TaskManager {
public:
    void pushTask(Task task);

    template <class... More>
    void pushTask(Task first, Task second, More... more) {
        pushTask(std::move(first));
        pushTask(std::move(second), std::move(more)...);
    }

    /// Counts the tasks that have finished, and starts at most one.
    void update();
    void clear();

    int countCompleteTasks() const { return _count; }
    int countAllTasks() const { return static_cast<int>(_tasks.size()); }
    /// Empty when all tasks are complete.
    std::string getCurrentTaskName() const;

private:
    int _count = 0;
    std::deque<Task> _tasks;  ///< A completion may refer to its task while others are pushed.
};

}  // namespace game
