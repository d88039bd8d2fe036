// A running meta-game for a test: a stopped clock, a fake host and navigator, and a save in a folder of its own.
#pragma once

#include <functional>
#include <string_view>

#include "meta/game.h"
#include "records/board/level.h"
#include "records/economy/chapters.h"
#include "support/host/fake_host.h"
#include "support/meta/fake_navigator.h"
#include "support/resources/configs.h"
#include "support/runtime/temp_folder.h"

namespace support {

inline constexpr uint32_t kStartTime = 1'700'000'000;
inline constexpr uint32_t kHour = 3600;
inline constexpr uint32_t kDay = 24 * kHour;
/// Some 68 years: a limit stamped while the clock stood this far ahead leaves a wait longer than an int holds.
inline constexpr uint32_t kDecadesAhead = (1u << 31) - 60;

/// The game has loaded, found no save, and holds nothing. The configuration is the test's to provide.
class MetaGame {
public:
    MetaGame();

    static game::Game& state() { return game::Game::getInstance(); }
    static game::Stocks& stocks() { return state().getStocks(); }

    static uint32_t held(game::ConfigId stock) { return stocks().amountOf(stock); }
    /// Sets an amount, without a word to analytics.
    static void hold(game::ConfigId stock, uint32_t amount);
    /// Records a win of the first round and saves, as the end of a level does.
    static void win(const game::ConfLevel& level, uint32_t stars = 3, uint32_t score = 1000);
    static void wait(uint32_t seconds);
    /// Runs `stamp` while the clock stands kDecadesAhead, then sets it back.
    static void whileClockIsAhead(const std::function<void()>& stamp);
    /// Forgets whatever was not saved, and loads the rest.
    static void restart();

    /// How many times the game has tried to write its save file.
    int saves() const { return _saves; }

    FakeHost host;
    FakeNavigator& navigator = game::Navigator::install<FakeNavigator>();

private:
    TempFolder _folder;
    int _saves = 0;
};

/// Adds the few records that the meta-game cannot do without: the named stocks, the rule, the limits and an empty map.
/// A life comes back in half an hour, unlimited lives last one, and quests, gifts and videos go by the day.
void addSmallEconomy();

/// Appends a chapter of one-stage levels, "<name>/1" and so on, to the map of addSmallEconomy().
game::ConfChapter& addChapter(std::string_view name, int levels);

}  // namespace support
