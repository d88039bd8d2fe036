// The outside world may answer one request twice. A callback that is taken out of its slot first still runs only once.
#pragma once

#include <utility>

namespace game {

/// Empties the slot, then calls what it held, if anything. The callback is free to fill the slot again.
template <class Function, class... Arguments>
void runOnce(Function& slot, Arguments&&... arguments) {
    if (const Function callback = std::exchange(slot, nullptr)) callback(std::forward<Arguments>(arguments)...);
}

}  // namespace game
