/*
 * Compares playtest results with fixed limits and returns a phrase for each one broken, to be
 * printed after the name of the level or chapter. An empty list means that all limits hold. Both
 * judges collect their phrases through require, which does not stop at the first breach.
 */
#include "playtest/limits.h"

#include <algorithm>
#include <numeric>

namespace playtest {
namespace {

constexpr uint32_t kOpeningLevels = 5;

// In percent of the games.
constexpr double kLeastOpeningWins = 90;
constexpr double kLeastWins = 25;
constexpr double kRare = 1;
/// A smaller difference between two win rates may be chance.
constexpr double kClearStep = 10;

/// The start and the end of a chapter are each one in this many of its levels.
constexpr size_t kChapterParts = 4;

void require(bool holds, const char* breach, std::vector<std::string>& breaches) {
    if (!holds) {
        breaches.emplace_back(breach);
    }
}

}  // namespace

std::vector<std::string> judgeLevel(const Tally& tally, uint32_t number) {
    // Number 0, a boss level, gets the ordinary limit and not the opening one.
    const bool opening = number >= 1 && number <= kOpeningLevels;
    std::vector<std::string> breaches;
    require(tally.winRate() >= (opening ? kLeastOpeningWins : kLeastWins), "is won too seldom", breaches);
    require(tally.byStars.back() > 0, "is never won with three stars", breaches);
    // The limit itself is a breach: of 200 games, one is 0.5% and passes, two are 1% and do not.
    require(tally.percent(tally.shortOfScore) < kRare, "has its goals met below the winning score", breaches);
    require(tally.percent(tally.stuck) < kRare, "ends on a stuck board", breaches);
    require(tally.endless == 0, "has a turn that does not end", breaches);
    return breaches;
}

std::vector<std::string> judgeChapter(const std::vector<double>& winRates) {
    std::vector<std::string> breaches;
    // Ten levels give parts of two. With fewer than four the part is 0, which would be divided by
    // below, so such chapters are not judged.
    const size_t part = winRates.size() / kChapterParts;
    if (part == 0) {
        return breaches;
    }
    const auto meanFrom = [part](auto first) { return std::accumulate(first, first + part, 0.0) / part; };
    const auto isRespite = [](double before, double after) { return after >= before + kClearStep; };
    // The last levels are averaged from the back. Means of 80 and 75 fail, since 80 is less than
    // 75 + 10.
    require(meanFrom(winRates.begin()) >= meanFrom(winRates.rbegin()) + kClearStep, "does not get harder", breaches);
    // One rise of 10 points between adjacent levels is enough, such as 50 to 60.
    require(std::ranges::adjacent_find(winRates, isRespite) != winRates.end(), "has no easier level between", breaches);
    return breaches;
}

}  // namespace playtest
