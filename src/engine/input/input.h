// Delivers touches, keys and accelerometer samples to the listeners of the running scene. The window feeds it, and so
// may a host or a test.
#pragma once

#include <map>
#include <vector>

#include "engine/draw_order.h"
#include "engine/input/listeners.h"

namespace engine {

class Input {
public:
    static Input& getInstance();

    /// Locations are in the scene's points. A finger that is not down can neither move nor end.
    void touchBegan(int finger, Vec2 location);
    void touchMoved(int finger, Vec2 location);
    void touchEnded(int finger, Vec2 location);
    void touchCancelled(int finger);
    void cancelTouches();

    void keyPressed(Key key);
    void keyReleased(Key key);

    /// Samples are dropped while the accelerometer is off, as it is at first.
    void setAccelerometerEnabled(bool enabled) { _accelerometerEnabled = enabled; }
    bool isAccelerometerEnabled() const { return _accelerometerEnabled; }
    void accelerate(const Acceleration& sample);

private:
    /// A finger that is down, and who follows it.
    struct Gesture {
        Touch touch;
        std::vector<RefPtr<TouchListener>> claimants;
        std::vector<RefPtr<MultiTouchListener>> watchers;
    };
    using ClaimantCallback = std::function<void(const Touch&)> TouchListener::*;
    using WatcherCallback = MultiTouchListener::Callback MultiTouchListener::*;

    template <class L>
    std::vector<RefPtr<L>> listeners();
    /// True if a claim swallowed the touch.
    bool offer(Gesture& gesture);
    static void deliver(const Gesture& gesture, ClaimantCallback toClaimant, WatcherCallback toWatcher);
    void deliverKey(Key key, std::function<void(Key)> KeyListener::*callback);

    DrawOrder _order;
    std::map<int, Gesture> _gestures;
    bool _accelerometerEnabled = false;
};

}  // namespace engine
