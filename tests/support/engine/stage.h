// Plays the director's scenes without a window: frames pass and fingers move only when the test says so.
#pragma once

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/input/input.h"
#include "support/engine/frame_driver.h"

namespace support {

class Stage : public FrameDriver {
public:
    static constexpr int kWidth = 640;

    /// Gives the director a screen of this height, and keeps links from being opened.
    explicit Stage(int visibleHeight = 960);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    /// Drops the scenes, while the singletons that their nodes use are still there.
    ~Stage() override;

    /// The running scene; an empty one is started if there is none.
    engine::Scene& scene();
    /// Puts a node into the running scene.
    template <class T>
    T* add(T* node) {
        scene().addChild(node);
        return node;
    }

    void step(float seconds = kFrame) override;

    /// The finger's moves take no time.
    static void press(engine::Vec2 location);
    static void moveTo(engine::Vec2 location);
    static void release(engine::Vec2 location);
    static void tap(engine::Vec2 location);
    /// Presses, moves evenly over that time, and releases.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.2f);
    /// Presses and releases.
    static void hitKey(engine::Key key);

    const std::vector<std::string>& openedLinks() const { return _openedLinks; }

private:
    std::vector<std::string> _openedLinks;
};

}  // namespace support
