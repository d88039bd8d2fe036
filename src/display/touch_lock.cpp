/*
 * Keeps the switch as one flag in a runtime singleton, so it starts unlocked without any set-up.
 */
#include "display/touch_lock.h"

#include "runtime/singleton.h"

namespace game {
namespace {

struct TouchLock {
    bool locked = false;
};

}  // namespace

void setTouchLock(bool locked) {
    runtime::Singleton<TouchLock>::get().locked = locked;
}

bool isTouchLocked() {
    return runtime::Singleton<TouchLock>::get().locked;
}

}  // namespace game
