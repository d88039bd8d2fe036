// The ways a node takes input. Add one with Node::listen and fill in the callbacks that matter:
//
//     auto* listener = node->listen<TouchListener>();
//     listener->onBegan = [](const Touch& touch) { return true; };
#pragma once

#include <functional>
#include <span>

#include "engine/ref.h"
#include "runtime/geometry.h"

namespace engine {

class Node;

/// One finger. Locations are in the scene's points.
struct Touch {
    int id = 0;  ///< The mouse is finger 0.
    runtime::Vec2 location;
    runtime::Vec2 previousLocation;
    runtime::Vec2 startLocation;

    runtime::Vec2 delta() const { return location - previousLocation; }
};

enum class Key { Back = 6, Backspace = 7 };

/// In multiples of gravity, along the screen's axes.
struct Acceleration {
    float x = 0;
    float y = 0;
    float z = 0;
};

class Listener : public Ref {
public:
    /// Null once the listener has been removed.
    Node* getNode() const { return _node; }
    void remove();
    bool isListening() const;

private:
    friend class Node;

    Node* _node = nullptr;
};

/// Is offered each new touch, the topmost node first and children before their parent, and follows those it claims.
struct TouchListener : Listener {
    std::function<bool(const Touch&)> onBegan;  ///< True claims the touch.
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallows = false;  ///< Whether a claim hides the touch from all listeners after this one.
};

/// Gets, after the one-by-one listeners, every touch that none of them has swallowed.
struct MultiTouchListener : Listener {
    using Callback = std::function<void(std::span<const Touch>)>;

    Callback onBegan;
    Callback onMoved;
    Callback onEnded;
    Callback onCancelled;
};

struct KeyListener : Listener {
    std::function<void(Key)> onPressed;
    std::function<void(Key)> onReleased;
};

struct AccelerationListener : Listener {
    std::function<void(const Acceleration&)> onSample;
};

}  // namespace engine
