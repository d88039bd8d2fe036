// The tilt of the device, smoothed twice: samples draw a target along, and the shown tilt follows the target.
#pragma once

#include "engine/input/listeners.h"

namespace game {

class Tilt {
public:
    void addSample(const engine::Acceleration& sample);
    /// Whether the shown tilt is still more than a degree from its target.
    bool isSwaying() const;
    void advance(float seconds);

private:
    engine::Acceleration _current;
    engine::Acceleration _target;
    bool _ready = false;
};

}  // namespace game
