// What a movie clip does at the end of its timeline.
#pragma once

namespace game {

/// The values are those of an object's `animation_type`.
enum class PlayMode {
    Loop = 0,       ///< Starts again, and fires no end callback.
    StopAtEnd = 1,  ///< Pauses and fires the end callback. Resumed, it stays on its last frame.
    Restart = 2,    ///< Pauses and fires the end callback. Resumed, it plays from its start.
};

}  // namespace game
