// What the journeys share: the whole game, someone to play its levels, and the steps that recur in their stories.
#pragma once

#include <map>
#include <string>

#include "playtest/player.h"
#include "records/board/level.h"
#include "support/desktop/whole_game.h"
#include "support/scenes/level_player.h"

namespace support {

/// All that a player has gained, by the name of the stock or level.
struct Progress {
    std::map<std::string, uint32_t> stocks;
    std::map<std::string, uint32_t> stars;
};

class Journey : public WholeGame {
public:
    static constexpr const char* kUserId = "traveller";

    explicit Journey(Screen screen = {});

    // The player's state. These need a game that has loaded.

    static uint32_t held(game::ConfigKey stock);
    static uint32_t gold() { return held(game::kGold); }
    static uint32_t lives() { return held(game::kLife); }
    /// By its number on the map.
    static const game::ConfLevel& level(uint32_t number);
    static uint32_t stars(uint32_t number);
    static Progress progress();

    // Short cuts to where a story begins

    /// Counts the levels before this one as won, with the keys to their chapters. The next map shows it.
    static void skipTo(uint32_t number);
    /// Launches to the map of a player who has come that far and has taken today's gift.
    void startAt(uint32_t number);
    /// Until the game is quit, the level has that many moves, and any match wins it.
    static void makeEasy(uint32_t number, uint32_t moves);
    /// Until the game is quit, the level has that many moves, and nothing wins it.
    static void makeHopeless(uint32_t number, uint32_t moves);

    // Steps

    /// The link id of the window on top; empty if there is none.
    std::string onTop() const;
    /// With no window over it.
    bool isOnMap() const;
    /// Taps, and waits for the windows to come and go.
    void press(std::string_view path);
    /// The same for a button that must lead into a level, or to the menu.
    void pressForLevel(std::string_view path);
    void pressForMenu(std::string_view path);
    /// Presses the button of a row, from 0, of the shop or bank on top.
    void buyFromList(size_t row);
    /// Plays the running level to its end, and waits for its first closing window. True if it is won.
    bool playLevel();
    /// Until the board takes input or another window is on top.
    void awaitBoard();
    /// From anywhere and by touch alone: closes what is open, and gives up a level once its board answers again.
    void returnToMap();
    /// How every journey ends: quits, starts again, and expects the same progress and a log without errors.
    void expectSavedAndNoErrors();

    LevelPlayer player;
    /// Of the frames that pass while the player waits for a turn.
    float levelFrameSeconds = Stage::kFrame;

private:
    void stepTowardsMap();

    playtest::Player _mind{1};
};

class JourneyTest : public testing::Test, public Journey {
public:
    using Journey::Journey;
};

}  // namespace support
