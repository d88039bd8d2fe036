#include "kavrel/task_manager.h"

namespace game {

bool Task::execute() {
    _state = State::Running;
    if (_step(*this)) finish();
    return _state == State::Done;
}

void TaskManager::pushTask(Task task) {
    _tasks.push_back(std::move(task));
}

void TaskManager::update() {
    while (_count < countAllTasks() && _tasks[_count].getState() == Task::State::Done) ++_count;
    if (_count < countAllTasks() && _tasks[_count].getState() == Task::State::New) _tasks[_count].execute();
}

void TaskManager::clear() {
    _count = 0;
    _tasks.clear();
}

std::string TaskManager::getCurrentTaskName() const {
    return _count < countAllTasks() ? _tasks[_count].getName() : std::string();
}

}  // namespace game
