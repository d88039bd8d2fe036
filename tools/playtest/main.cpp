/*
 * Command line tool that plays the chosen levels many times, prints a table of the results and
 * then the limits they break. playtestLevels leads the way: it loads the configuration, selects
 * entries, plays their stages and reports. Entries, stages and tallies are parallel lists, so the
 * same index means the same level throughout. The exit status is a success only if everything ran
 * and no limit was broken.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "playtest/campaign.h"
#include "playtest/limits.h"
#include "runtime/singleton.h"

namespace {

using namespace playtest;

constexpr uint32_t kDefaultGames = 200;

/// "chapter001/level_07".
std::string shortName(const Entry& entry) {
    const std::string& name = entry.level->strid;
    // Keeps what follows the last slash but one: "a/chapter001/level_07" is cut after "a/". With
    // fewer slashes the inner search finds nothing, npos + 1 wraps to 0, and the whole name stays.
    return name.substr(name.rfind('/', name.rfind('/') - 1) + 1);
}

bool isNamed(const Entry& entry, const std::string& name) {
    // The added slash keeps "chapter00" from matching "chapter002/level_07". As boss levels have
    // number 0, the name "0" selects all of them.
    return name == std::to_string(entry.number) || name == shortName(entry) || shortName(entry).starts_with(name + "/");
}

/// All levels if there are no names.
std::vector<Entry> selectLevels(const std::vector<std::string>& names) {
    const std::vector<Entry> all = listLevels();
    std::vector<Entry> selected;
    for (const std::string& name : names) {
        const size_t before = selected.size();
        std::ranges::copy_if(all, std::back_inserter(selected), [&](const Entry& each) { return isNamed(each, name); });
        // Each name must add something, so a mistyped one stops the run instead of being passed
        // over.
        if (selected.size() == before) {
            throw std::runtime_error("there is no level '" + name + "'");
        }
    }
    return names.empty() ? all : selected;
}

void printTable(const std::vector<Entry>& entries, const std::vector<Tally>& tallies) {
    std::puts(" no  level                moves   won  left  1 star  2 stars  3 stars  shuffles  stuck");
    for (size_t i = 0; i < entries.size(); ++i) {
        const Tally& tally = tallies[i];
        std::printf("%3s  %-19s  %5u  %3.0f%%  %4.1f  %5.0f%%  %6.0f%%  %6.0f%%  %8.2f  %5u\n",
                    entries[i].number ? std::to_string(entries[i].number).c_str() : "", shortName(entries[i]).c_str(),
                    entries[i].stage().end_condition.moves, tally.winRate(),
                    static_cast<double>(tally.movesLeft) / std::max(tally.wins(), 1u), tally.percent(tally.byStars[1]),
                    tally.percent(tally.byStars[2]), tally.percent(tally.byStars[3]),
                    static_cast<double>(tally.shuffles) / tally.games, tally.stuck);
    }
}

/// Prints the broken limits, and counts them. A chapter is judged only if all its levels were played.
size_t reportBreaches(const std::vector<Entry>& entries, const std::vector<Tally>& tallies) {
    size_t count = 0;
    const auto report = [&](const std::string& subject, const std::vector<std::string>& breaches) {
        for (const std::string& breach : breaches) {
            std::printf("%s %s\n", subject.c_str(), breach.c_str());
        }
        count += breaches.size();
    };
    std::map<const game::ConfChapter*, std::vector<double>> winRates;
    for (size_t i = 0; i < entries.size(); ++i) {
        report(shortName(entries[i]), judgeLevel(tallies[i], entries[i].number));
        // The boss level is judged by itself, but it is not among chapter->levels, whose size the
        // number of collected rates has to reach below. Its rate would upset that count.
        if (entries[i].number == 0) {
            continue;
        }
        const game::ConfChapter* chapter = entries[i].chapter;
        winRates[chapter].push_back(tallies[i].winRate());
        if (winRates[chapter].size() == chapter->levels.size()) {
            report(chapter->strid, judgeChapter(winRates[chapter]));
        }
    }
    return count;
}

bool playtestLevels(const std::vector<std::string>& names, uint32_t games) {
    if (!loadPackedConfig()) {
        throw std::runtime_error("the content is not packed");
    }
    const std::vector<Entry> entries = selectLevels(names);
    std::vector<const game::ConfGrid*> stages;
    for (const Entry& entry : entries) {
        // The address is that of the stage inside the level's record, so it does not depend on the
        // entry.
        stages.push_back(&entry.stage());
    }
    const std::vector<Tally> tallies = playStages(stages, games);
    printTable(entries, tallies);
    return reportBreaches(entries, tallies) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    uint32_t games = kDefaultGames;
    CLI::App app("Plays the packed levels without boosters, and fails if one is too hard or unsound.");
    // At least one game is needed, because percentages and averages divide by the number of games.
    app.add_option("--games", games, "Games for each level")->capture_default_str()->check(CLI::PositiveNumber);
    app.add_option("LEVEL", names, "27, chapter002/level_07 or chapter002; all levels unless given");
    // Returns from main at once on bad arguments and after --help.
    CLI11_PARSE(app, argc, argv);

    // Stays false if an exception cuts the run short, so that also ends in a failure status.
    bool sound = false;
    try {
        sound = playtestLevels(names, games);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "voskarin-playtest: %s\n", failure.what());
    }
    runtime::resetAll();
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
