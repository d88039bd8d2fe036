// The clock of unlimited lives. A period starts whenever the amount of "@resource/life_unlim" changes.
#pragma once

#include <cstdint>
#include <optional>

namespace game {

class Stocks;

/// Seconds left of the running period, 0 in its last second; nothing when none runs.
std::optional<uint32_t> unlimitedLivesLeft(Stocks& stocks);

/// Spends the unit of a period that has run out; the next unit's period, if there is one, starts now.
void endExpiredUnlimitedLives(Stocks& stocks);

}  // namespace game
