// The save game as bytes: the MessagePack form of a DataGame, each byte scrambled with one key byte. There is no header
// and no checksum. Safe on any thread.
#pragma once

#include <cstdint>
#include <string>

#include "records/save/data_game.h"

namespace game {

/// Empty if the record cannot be written.
std::string toSaveBytes(const DataGame& state);
/// After a failure, `state` holds what had been read by then.
DataError readSaveBytes(std::string bytes, DataGame& state);

/// How far the player has come: the stars of each level's first round entry, summed.
uint32_t calc_weight(const DataGame& state);
/// The weight of as much as can be read from the bytes.
uint32_t get_state_weight(std::string bytes);

}  // namespace game
