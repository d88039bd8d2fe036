// An animation that a node can run. It is a value: a copy is independent of it, and may run on another node.
// The functions that make actions are in actions.h.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Node;

/// Names one run of an action, for stopping it. No two runs share one.
enum class ActionId : uint64_t { None };

/// What a running action works on.
struct ActionRun {
    Node& target;
    bool stopped = false;  ///< A callback may stop the run; nothing more of it is carried out then.
};

class Action {
public:
    /// What one kind of action does.
    class Behaviour {
    public:
        virtual ~Behaviour() = default;
        virtual std::unique_ptr<Behaviour> clone() const = 0;
        virtual float duration() const = 0;
        /// Takes the start values from the target, and forgets any earlier run.
        virtual void start(Node& target) = 0;
        /// Shows the state `time` seconds after the start. An easing may ask for a time outside the duration, or go
        /// back. The last call has `finish` set, and completes whatever is left.
        virtual void seek(ActionRun& run, double time, bool finish) = 0;
        /// The time at which the step now under way ends.
        virtual double stepEnd() const { return duration(); }
    };

    explicit Action(std::unique_ptr<Behaviour> behaviour) : _behaviour(std::move(behaviour)) {}
    Action(const Action& other) : _behaviour(other._behaviour->clone()) {}
    Action(Action&&) noexcept = default;
    Action& operator=(Action other) noexcept {
        _behaviour.swap(other._behaviour);
        return *this;
    }

    /// In seconds; infinite for an action that never ends.
    float getDuration() const { return _behaviour->duration(); }
    Behaviour* operator->() { return _behaviour.get(); }
    const Behaviour* operator->() const { return _behaviour.get(); }

    /// Frame times are rounded, so sixty sixtieths may fall just short of a second; that must not cost another frame.
    bool isOverAt(double time) const { return time + 1e-5 >= getDuration(); }

private:
    std::unique_ptr<Behaviour> _behaviour;
};

/// The base of a behaviour that is cloned by copying it.
template <class Self>
class CopyableBehaviour : public Action::Behaviour {
public:
    std::unique_ptr<Behaviour> clone() const final { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

}  // namespace engine
