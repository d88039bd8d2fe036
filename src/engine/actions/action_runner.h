// Steps the running actions of all nodes, in the order they were started. Nodes and the director are its only users.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

class ActionRunner {
public:
    static ActionRunner& getInstance();
    ~ActionRunner();

    ActionId run(Node& target, Action action);
    void stop(const Node& target, ActionId id);
    void stopAll(const Node& target);
    void update(float seconds);

private:
    struct Entry {
        ActionId id;
        ActionRun run;
        std::optional<Action> action;  ///< Empty once it has been stopped, and while it takes a step.
        double elapsed = 0;
        bool started = false;
    };

    static void advance(Entry& entry, float seconds);
    /// Returns the action for the caller to destroy, since what its callbacks hold may come back here.
    [[nodiscard]] static std::optional<Action> retire(Entry& entry);

    std::vector<std::unique_ptr<Entry>> _entries;  ///< Stopped ones stay until the next update ends.
    uint64_t _lastId = 0;
};

}  // namespace engine
