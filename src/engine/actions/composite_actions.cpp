// The actions that are made of other actions.
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/actions/actions.h"

namespace engine {
namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();

/// Goes through its steps a number of times, or for ever.
class Sequence : public CopyableBehaviour<Sequence> {
public:
    // Without steps there are no rounds, so the sequence is complete from the outset and seekStep
    // never indexes an empty list. This reads _steps, which must therefore stay declared before
    // _rounds.
    Sequence(std::vector<Action> steps, float rounds) : _steps(std::move(steps)), _rounds(_steps.empty() ? 0 : rounds) {
        for (const Action& step : _steps) _roundDuration += step.getDuration();
    }

    float duration() const override {
        // These two are returned as they are, because zero times infinity would give NaN: no
        // rounds of an endless step, or endless rounds of no length.
        if (_rounds == 0 || _rounds == kForever) return _rounds;
        return static_cast<float>(_roundDuration * _rounds);
    }

    // Only the cursor is reset. Each step is started by seekStep when its turn comes, so it sees
    // what the steps before it did.
    void start(Node&) override { _cursor = {}; }

    void seek(ActionRun& run, double time, bool finish) override {
        // One seek may complete several steps. With steps of 0.1 and 0.3 seconds, a seek to 0.25
        // finishes the first and takes the second to 0.15.
        while (!isComplete() && seekStep(run, time, finish) && !run.stopped) {
            // Endless rounds that take no time would keep this loop going for ever, so it leaves
            // after one round.
            const bool wouldSpin = _cursor.step == 0 && _rounds == kForever && _roundDuration == 0;
            if (wouldSpin) return;
        }
    }

    double stepEnd() const override {
        if (isComplete() || _roundDuration == 0) return duration();
        // A step that has not started counts as ending where it starts, which makes a Spawn halt
        // there and start it on time.
        return _cursor.stepStart + (_cursor.stepStarted ? _steps[_cursor.step]->stepEnd() : 0);
    }

private:
    struct Cursor {
        double round = 0;
        size_t step = 0;
        // Measured from the start of the whole sequence; it is not reset between rounds.
        double stepStart = 0;
        bool stepStarted = false;
    };

    bool isComplete() const { return _cursor.round >= _rounds; }

    /// True if the current step ended and the cursor moved on.
    bool seekStep(ActionRun& run, double time, bool finish) {
        Action& step = _steps[_cursor.step];
        if (!std::exchange(_cursor.stepStarted, true)) step->start(run.target);
        const bool over = finish || step.isOverAt(time - _cursor.stepStart);
        step->seek(run, time - _cursor.stepStart, over);
        if (!over) return false;

        // Advances by the step's own length, not to the time reached, so the excess of a long
        // frame goes to the next step.
        _cursor.stepStart += step.getDuration();
        _cursor.stepStarted = false;
        _cursor.step = (_cursor.step + 1) % _steps.size();
        if (_cursor.step == 0) ++_cursor.round;
        return true;
    }

    std::vector<Action> _steps;
    float _rounds;
    double _roundDuration = 0;
    Cursor _cursor;
};

class Spawn : public CopyableBehaviour<Spawn> {
public:
    explicit Spawn(std::vector<Action> tracks) {
        for (Action& action : tracks) {
            _duration = std::max(_duration, action.getDuration());
            _tracks.push_back({std::move(action)});
        }
    }

    float duration() const override { return _duration; }

    void start(Node& target) override {
        for (Track& track : _tracks) {
            track.action->start(target);
            track.over = false;
        }
    }

    void seek(ActionRun& run, double time, bool finish) override {
        // Halting wherever a step ends keeps the steps of different tracks in order within a long frame.
        for (double reached = -1, halt = stepEnd(); halt > reached && halt < time; halt = stepEnd()) {
            seekTracks(run, halt, false);
            reached = halt;
        }
        seekTracks(run, time, finish);
    }

    double stepEnd() const override {
        double earliest = _duration;
        for (const Track& track : _tracks) {
            // A finished track would hold the earliest end in the past and block further halts.
            if (!track.over) earliest = std::min(earliest, track.action->stepEnd());
        }
        return earliest;
    }

private:
    struct Track {
        Action action;
        bool over = false;
    };

    void seekTracks(ActionRun& run, double time, bool finish) {
        for (Track& track : _tracks) {
            // Checked for each track, since a callback in an earlier one may have stopped the run.
            // A track that is over gets no second finish.
            if (track.over || run.stopped) continue;
            track.over = finish || track.action.isOverAt(time);
            track.action->seek(run, time, track.over);
        }
    }

    std::vector<Track> _tracks;
    float _duration = 0;
};

class Eased : public CopyableBehaviour<Eased> {
public:
    Eased(Easing curve, Action inner) : _curve(std::move(curve)), _inner(std::move(inner)) {}

    float duration() const override { return _inner.getDuration(); }
    void start(Node& target) override { _inner->start(target); }

    void seek(ActionRun& run, double time, bool finish) override {
        const double length = duration();
        // The curve's input is clamped but its result is not, so it may overshoot. At 0.1 of 0.4
        // seconds the curve gets 0.25; if it returns 0.0625, the inner action is shown at 0.025.
        // The finish bypasses the curve, so the inner action completes whatever the curve's last
        // value is.
        if (!finish && length > 0) time = length * _curve(static_cast<float>(std::clamp(time / length, 0., 1.)));
        _inner->seek(run, time, finish);
    }

private:
    Easing _curve;
    Action _inner;
};

Action inRounds(float rounds, std::vector<Action> steps) {
    return Action(std::make_unique<Sequence>(std::move(steps), rounds));
}

}  // namespace

Action actions::sequence(std::vector<Action> steps) {
    return inRounds(1, std::move(steps));
}

Action actions::repeat(int times, Action action) {
    // A negative count gives no rounds, and the action ends without doing anything.
    return inRounds(static_cast<float>(std::max(times, 0)), actionList(std::move(action)));
}

Action actions::repeatForever(Action action) {
    return inRounds(kForever, actionList(std::move(action)));
}

Action actions::spawn(std::vector<Action> tracks) {
    return Action(std::make_unique<Spawn>(std::move(tracks)));
}

Action actions::ease(Easing curve, Action action) {
    return Action(std::make_unique<Eased>(std::move(curve), std::move(action)));
}

}  // namespace engine
