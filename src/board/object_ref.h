// The handles by which the board's objects and their powers are passed around.
#pragma once

#include <memory>
#include <vector>

namespace game {

class ObjectData;
struct ConfPower;

/// Keeps an object readable. The board lets go of a dead object in the next fall step; whoever may look at an object
/// later than that, as events and views do, holds one of these.
using ObjectRef = std::shared_ptr<ObjectData>;

/// The configuration store owns the powers.
using PowerList = std::vector<const ConfPower*>;

}  // namespace game
