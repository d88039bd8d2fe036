// A visitor who does anything at any moment: touches, keys, leaving and returning, with services that answer late,
// twice or never. The seed decides everything.
#pragma once

#include <random>

#include "journey.h"

namespace support {

class Monkey : public Journey {
public:
    /// Starts the game as a player with some progress, gold and lives.
    explicit Monkey(uint32_t seed);

    /// Gives that many inputs in one mood, with uneven frames between them, and then lifts its fingers. Throws if a
    /// board hangs, ignores a proper move or differs from its view, or if stars are lost.
    void romp(int inputs);

    /// By the link id of the window that was on top.
    const std::map<std::string, int>& inputsGiven() const { return _inputsGiven; }

private:
    /// How it behaves for a while. Without calm spells it would hardly ever see the end of a level.
    struct Mood {
        int movePercent;      ///< Of the inputs on an open board, those that are proper moves.
        int mostFramesApart;  ///< From one input to the next.
    };

    int upTo(int most) { return static_cast<int>(_random() % (static_cast<uint32_t>(most) + 1)); }
    bool chance(int percent) { return upTo(99) < percent; }
    template <class Range>
    auto anyOf(const Range& range) {
        return range[static_cast<size_t>(upTo(static_cast<int>(std::size(range)) - 1))];
    }
    engine::Vec2 anywhere();
    engine::Vec2 near(engine::Vec2 point);
    game::Script anyScript();

    void giveInput(const Mood& mood);
    void makeMove();
    void tapButton();
    void useOneFinger();
    void drag();
    void leaveAndReturn();
    void upsetServices();
    void relaunch();

    bool isAtBoard() const;
    void checkView();
    void checkBoardAnswers();
    void checkStars();

    void frame();
    void shortenLevels();

    std::mt19937 _random;
    engine::Vec2 _finger;
    bool _isLoading = false;
    std::map<std::string, int> _inputsGiven;
    std::map<std::string, uint32_t> _starsSeen;
};

}  // namespace support
