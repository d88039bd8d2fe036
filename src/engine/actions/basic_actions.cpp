// The actions that change one thing about a node, gradually or at once.
#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/node.h"

namespace engine {
namespace {

/// Changes a node over time.
class Tween : public CopyableBehaviour<Tween> {
public:
    /// Shows a progress, which runs from 0 to exactly 1 and may overshoot on the way.
    using Apply = std::function<void(Node&, float)>;
    /// Reads the start values.
    using Begin = std::function<Apply(const Node&)>;

    // A negative duration counts as zero.
    Tween(float duration, Begin begin) : _duration(duration > 0 ? duration : 0), _begin(std::move(begin)) {}

    float duration() const override { return _duration; }
    // Each start builds a new _apply, so a repeated tween begins from where the node is by then
    // and inherits nothing from the last round.
    void start(Node& target) override { _apply = _begin(target); }
    void seek(ActionRun& run, double time, bool finish) override {
        // Without a length, nothing is shown before the finish, which avoids a division by zero.
        // The finish passes exactly 1, however the time was rounded.
        if (finish || _duration > 0) _apply(run.target, finish ? 1 : static_cast<float>(time / _duration));
    }

private:
    float _duration;
    Begin _begin;
    Apply _apply;
};

/// Does one thing and takes no time.
class Instant : public CopyableBehaviour<Instant> {
public:
    explicit Instant(std::function<void(Node&)> effect) : _effect(std::move(effect)) {}

    float duration() const override { return 0; }
    void start(Node&) override {}
    void seek(ActionRun& run, double, bool finish) override {
        // Seeks before the last one are ignored, so the effect happens once per run however often
        // an easing or a spawn seeks.
        if (finish) _effect(run.target);
    }

private:
    std::function<void(Node&)> _effect;
};

Action tween(float duration, Tween::Begin begin) {
    return Action(std::make_unique<Tween>(duration, std::move(begin)));
}

Action instant(std::function<void(Node&)> effect) {
    return Action(std::make_unique<Instant>(std::move(effect)));
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

/// Moves along `path(start, progress)`. Whatever else moves the node meanwhile shifts the rest of the path.
template <class Path>
Action moveAlong(float duration, Path path) {
    return tween(duration, [path](const Node& atStart) {
        const Vec2 start = atStart.getPosition();
        return [path, start, last = start, drift = Vec2{}](Node& node, float t) mutable {
            // Whatever moved the node since the last call is added to drift. On a path from 0 to
            // 10 that has reached 5, a push to 8 makes drift 3, and the path ends at 13. This is
            // how simultaneous moves add up.
            drift += node.getPosition() - last;
            last = path(start, t) + drift;
            node.setPosition(last);
        };
    });
}

/// Scales to `goal(scale at the start)`.
template <class Goal>
Action scaleTowards(float duration, Goal goal) {
    return tween(duration, [goal](const Node& atStart) {
        const Vec2 from{atStart.getScaleX(), atStart.getScaleY()};
        // The scale is set outright, not added to: of two scalings that run together, the one
        // stepped later in a frame wins.
        return [from, to = goal(from)](Node& node, float t) {
            const Vec2 scale = mix(from, to, t);
            node.setScale(scale.x, scale.y);
        };
    });
}

Tween::Apply turn(Vec2 fromSkews, Vec2 toSkews) {
    return [fromSkews, toSkews](Node& node, float t) {
        const Vec2 skews = mix(fromSkews, toSkews, t);
        node.setRotationSkewX(skews.x);
        node.setRotationSkewY(skews.y);
    };
}

}  // namespace

Action actions::moveTo(float duration, Vec2 target) {
    return moveAlong(duration, [target](Vec2 start, float t) { return mix(start, target, t); });
}

Action actions::moveBy(float duration, Vec2 offset) {
    return moveAlong(duration, [offset](Vec2 start, float t) { return start + offset * t; });
}

Action actions::jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return moveAlong(duration, [=](Vec2 start, float t) {
        // The fraction of the current hop, from 0 up to 1. The parabola below peaks at `height` in
        // mid-hop: with 2 jumps of height 40, t = 0.25 gives hop = 0.5 and 4 * 40 * 0.5 * 0.5 =
        // 40. At t = 1 the hop is 0 again, so the node lands on the offset.
        const float hop = std::fmod(t * static_cast<float>(jumps), 1.f);
        return start + offset * t + Vec2{0, 4 * height * hop * (1 - hop)};
    });
}

Action actions::bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 target) {
    return moveAlong(duration, [=](Vec2 start, float t) {
        const float u = 1 - t;
        // The weights sum to 1. At t = 0 only the start counts, at t = 1 only the target; halfway
        // they are 1/8, 3/8, 3/8 and 1/8.
        return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + target * (t * t * t);
    });
}

Action actions::scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action actions::scaleTo(float duration, float x, float y) {
    return scaleTowards(duration, [x, y](Vec2) { return Vec2{x, y}; });
}

Action actions::scaleBy(float duration, float factor) {
    // The goal is fixed from the starting scale, so the factor does not compound from frame to
    // frame: 0.5 by 3 ends at 1.5.
    return scaleTowards(duration, [factor](Vec2 from) { return from * factor; });
}

Action actions::rotateTo(float duration, float degrees) {
    return tween(duration, [degrees](const Node& atStart) {
        const auto withinHalfATurn = [degrees](float angle) {
            // Rewrites the starting angle as an equal one at most 180 degrees from the goal. From
            // 350 to 10, the remainder of 340 is -20, so the turn runs from -10 to 10 instead of
            // going 340 degrees back. Only the start is rewritten; the node ends at exactly
            // `degrees`.
            return degrees + std::remainder(angle - degrees, 360.f);
        };
        return turn({withinHalfATurn(atStart.getRotationSkewX()), withinHalfATurn(atStart.getRotationSkewY())},
                    {degrees, degrees});
    });
}

Action actions::rotateBy(float duration, float degrees) {
    return tween(duration, [degrees](const Node& atStart) {
        const Vec2 from{atStart.getRotationSkewX(), atStart.getRotationSkewY()};
        // The angle is not wrapped, so 720 degrees makes two full turns.
        return turn(from, from + Vec2{degrees, degrees});
    });
}

Action actions::fadeTo(float duration, uint8_t opacity) {
    return tween(duration, [to = static_cast<float>(opacity)](const Node& atStart) {
        return [from = static_cast<float>(atStart.getOpacity()), to](Node& node, float t) {
            // An overshooting curve can leave the range of a byte. From 0 to 255 at a progress of
            // 1.2 the result is 306, which is cut to kOpaque; a bare cast would wrap it to 50.
            node.setOpacity(
                static_cast<uint8_t>(std::clamp<long>(std::lround(std::lerp(from, to, t)), 0, Node::kOpaque)));
        };
    });
}

Action actions::fadeIn(float duration) {
    return fadeTo(duration, Node::kOpaque);
}

Action actions::fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action actions::delay(float duration) {
    // Changes nothing; only the tween's duration matters, to hold up the next step of a sequence.
    return tween(duration, [](const Node&) { return [](Node&, float) {}; });
}

Action actions::place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action actions::removeSelf() {
    // This stops the run from within its own seek. The runner holds the action until the seek
    // returns, and an enclosing sequence or spawn sees run.stopped and carries out nothing more.
    return instant([](Node& node) { node.removeFromParent(); });
}

Action actions::call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        // Calling an empty std::function would throw, so an empty callback is passed over.
        if (callback) callback();
    });
}

}  // namespace engine
