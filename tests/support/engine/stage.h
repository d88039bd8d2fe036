// Plays the director's scenes without a window: frames pass and fingers move only when the test says so.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/input/input.h"

namespace support {

class Stage {
public:
    static constexpr float kFrame = 1.f / 60;

    /// Gives the director a screen of 640 points by this height, and keeps links from being opened.
    explicit Stage(int visibleHeight = 960);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    /// Drops the scenes, while the singletons that their nodes use are still there.
    ~Stage();

    /// The running scene; an empty one is started if there is none.
    engine::Scene& scene();
    /// Puts a node into the running scene.
    template <class T>
    T* add(T* node) {
        scene().addChild(node);
        return node;
    }

    /// One frame of any length.
    void step(float seconds = kFrame);
    /// As many ordinary frames as make up that time.
    void run(float seconds);
    /// Ordinary frames until the condition holds; false if it still does not after `limit` seconds of them.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float limit = 30);

    /// The finger's moves take no time.
    void press(engine::Vec2 location);
    void moveTo(engine::Vec2 location);
    void release(engine::Vec2 location);
    void tap(engine::Vec2 location);
    /// Presses, moves evenly over that time, and releases.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.2f);
    /// Presses and releases.
    void hitKey(engine::Key key);

    const std::vector<std::string>& openedLinks() const { return _openedLinks; }

private:
    std::vector<std::string> _openedLinks;
};

}  // namespace support
