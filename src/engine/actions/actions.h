// The actions that nodes run:
//
//     using namespace engine::actions;
//     chip->runAction(sequence(ease(easing::backOut, moveTo(0.2f, target)), call(done), removeSelf()));
//
// Durations come first and are in seconds. A step takes its start values when its turn comes. However long a frame is,
// every step is completed once and in order, and the time left over goes to the next.
#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/actions/action.h"
#include "runtime/easing.h"
#include "runtime/geometry.h"

namespace engine {
inline namespace actions {

using runtime::Easing;
namespace easing = runtime::easing;

// Moves that run at the same time add up.

Action moveTo(float duration, runtime::Vec2 target);
Action moveBy(float duration, runtime::Vec2 offset);
/// Makes `jumps` parabolic hops of that height on the way.
Action jumpBy(float duration, runtime::Vec2 offset, float height, int jumps = 1);
/// Follows a cubic Bézier curve. All three points are in the parent's space.
Action bezierTo(float duration, runtime::Vec2 control1, runtime::Vec2 control2, runtime::Vec2 target);

Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float x, float y);
Action scaleBy(float duration, float factor);
/// Turns the shorter way round.
Action rotateTo(float duration, float degrees);
Action rotateBy(float duration, float degrees);

Action fadeTo(float duration, uint8_t opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);

Action delay(float duration);
Action place(runtime::Vec2 position);
/// Removes the node with clean-up, which stops this action too: put it last.
Action removeSelf();

/// The callback, and all it holds, is destroyed when the whole action ends or is stopped.
Action call(std::function<void()> callback);

/// For a callback that holds something it cannot copy, such as a lock. Copies of the action share it.
template <std::invocable Callback>
Action call(Callback callback) requires(!std::copy_constructible<Callback>) {
    return call([shared = std::make_shared<Callback>(std::move(callback))] { (*shared)(); });
}

/// One after another.
Action sequence(std::vector<Action> steps);
/// Side by side, until the longest has ended.
Action spawn(std::vector<Action> tracks);
Action repeat(int times, Action action);
/// An action that takes no time is repeated once a frame.
Action repeatForever(Action action);
Action ease(Easing curve, Action action);

/// The arguments as a list, for `sequence` and `spawn`.
template <std::same_as<Action>... Actions>
std::vector<Action> actionList(Actions... each) {
    std::vector<Action> list;
    list.reserve(sizeof...(each));
    (list.push_back(std::move(each)), ...);
    return list;
}

template <std::same_as<Action>... Actions>
Action sequence(Actions... steps) {
    return sequence(actionList(std::move(steps)...));
}

template <std::same_as<Action>... Actions>
Action spawn(Actions... tracks) {
    return spawn(actionList(std::move(tracks)...));
}

}  // namespace actions
}  // namespace engine
