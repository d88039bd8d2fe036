// The monkey's visits. VOSKARIN_MONKEY_INPUTS sets how many inputs it gives in all, and VOSKARIN_MONKEY_SEED the seed
// of its first visit; each further visit takes the next seed, so a failure can be repeated from its own.
#include "monkey.h"

#include <cstdlib>
#include <iostream>

#include "runtime/files.h"

namespace {

constexpr int kInputsPerRomp = 250;
constexpr int kRompsPerVisit = 8;
constexpr int kInputsPerVisit = kInputsPerRomp * kRompsPerVisit;
constexpr int kUsualInputs = 6 * kInputsPerVisit;

int setting(const char* variable, int usual) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : usual;
}

/// So that no late answer, new life or restored payment comes between two looks at the progress.
void collectWhatIsDue(support::Monkey& monkey) {
    monkey.wait(std::chrono::days(3));
    monkey.run(12);
    const bool storeOwesGoods = !runtime::readFile(monkey.folder() + "purchases.txt").value_or("").empty();
    if (storeOwesGoods) monkey.restart();
}

void visit(support::Monkey& monkey) {
    for (int romp = 0; romp < kRompsPerVisit; ++romp) {
        monkey.romp(kInputsPerRomp);
        if (romp % 2 == 0) continue;
        monkey.returnToMap();
        monkey.press("safe");
        ASSERT_THAT(monkey.openWindows(), testing::Contains("StoryWindow")) << "the map does not answer";
    }
    collectWhatIsDue(monkey);
    monkey.expectSavedAndNoErrors();
}

TEST(Monkey, NeverBreaksTheGameAndAlwaysGetsBackToTheMap) {
    const int firstSeed = setting("VOSKARIN_MONKEY_SEED", 1);
    const int inputs = setting("VOSKARIN_MONKEY_INPUTS", kUsualInputs);

    std::map<std::string, int> inputsByWindow;
    for (int given = 0, seed = firstSeed; given < inputs; given += kInputsPerVisit, ++seed) {
        // A crash leaves nothing else to tell its seed by.
        std::cout << "Seed " << seed << ", after " << given << " inputs" << std::endl;
        support::Monkey monkey(static_cast<uint32_t>(seed));
        EXPECT_NO_THROW(visit(monkey)) << "seed " << seed;
        for (const auto& [window, count] : monkey.inputsGiven()) inputsByWindow[window] += count;
    }
    std::cout << "Inputs by window: " << testing::PrintToString(inputsByWindow) << std::endl;

    // A monkey that never gets anywhere proves nothing. A single visit may well miss some of these.
    if (inputs < kUsualInputs) return;
    for (const char* window : {"HudMain", "VictoryWindow", "MovesEndedWindow", "FailWindow", "BuyCompleteWindow"}) {
        EXPECT_GT(inputsByWindow[window], 0) << window;
    }
}

}  // namespace
