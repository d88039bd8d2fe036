/*
 * Builds a running game on a fixed clock and a private save folder, and gives a test the steps
 * that move it along. The constructor sets the clock, the folder and the write hook before it
 * loads, so that the game finds all three in place; restart loads again from the same folder. The
 * free functions fill the configuration store, and addSmallEconomy has to run before addChapter,
 * which extends the map that it creates.
 */
#include "support/meta/meta_game.h"

#include <string>

#include "meta/save/save_files.h"
#include "records/board/rule.h"
#include "records/economy/remote_config.h"
#include "records/economy/stock_kinds.h"
#include "runtime/files.h"
#include "runtime/wall_clock.h"
#include "support/resources/configs.h"

namespace support {

using namespace game;

namespace {

void addLimit(ConfLimits& table, LimitKind kind, uint32_t max, int32_t ttl) {
    ConfLimit& limit = table.items.emplace_back();
    limit.id = static_cast<uint32_t>(kind);
    limit.max = max;
    limit.ttl = ttl;
}

}  // namespace

MetaGame::MetaGame() {
    runtime::setWallClock(std::chrono::seconds(kStartTime));
    runtime::setWritableDirectory(_folder.path());
    runtime::setWriteFault([this](runtime::WriteStep step, const std::string& path) {
        // Counts only the creation of the save file itself, so the other steps of a write and
        // other files add nothing. The hook answers false each time, as it is there to count and
        // not to make writes fail.
        if (step == runtime::WriteStep::Create && path == localSavePath()) ++_saves;
        return false;
    });
    state().load();
}

void MetaGame::hold(ConfigId stock, uint32_t amount) {
    // Stocks take a change, not a total: to hold 5 where 8 are held, it adds -3. The 64-bit amount
    // keeps the difference signed, where two unsigned numbers would wrap around.
    stocks().add(stocks().find_or_create(stock), int64_t{amount} - held(stock));
}

void MetaGame::win(const ConfLevel& level, uint32_t stars, uint32_t score) {
    state().upWinRound(level, 1, stars, score);
    state().upWin(level, 1);
    state().save();
}

void MetaGame::wait(uint32_t seconds) {
    runtime::advanceWallClock(std::chrono::seconds(seconds));
}

void MetaGame::whileClockIsAhead(const std::function<void()>& stamp) {
    // Kept in milliseconds, so that the clock returns to the very moment it left.
    const std::chrono::milliseconds now(runtime::wallClockMillis());
    runtime::setWallClock(now + std::chrono::seconds(kDecadesAhead));
    stamp();
    runtime::setWallClock(now);
}

void MetaGame::restart() {
    // The next use of state() makes a new game, so references taken from the old one must not be
    // used after this.
    Game::destroyInstance();
    state().load();
}

void addSmallEconomy() {
    for (const char* name :
         {"@resource/gold", "@resource/material", "@resource/life", "@resource/life_max", "@resource/slot"}) {
        addConfig<ProtoStock>(name);
    }
    addConfig<ProtoRealMoneyItem>("@resource/life_unlim").ttl = kHour;
    addConfig<ProtoIndicator>("@indicators/daily");
    addConfig<ConfFirebase>("@config/firebase_default").regeneration_life_timeout = kHour / 2;
    addConfig<ConfRule>("@config/rule").new_daily_quests_timeout = kDay;
    addConfig<ConfChapters>("@config/chapters");

    auto& limits = addConfig<ConfLimits>("@config/limits");
    addLimit(limits, LimitKind::DailyGift, 6, kDay);
    for (LimitKind kind : {LimitKind::ShareReward, LimitKind::SkippedLevel, LimitKind::RemoteEvent})
        addLimit(limits, kind, 1, 0);
    for (LimitKind kind : {LimitKind::LifeVideo, LimitKind::MovesVideo0}) addLimit(limits, kind, 1, kDay);
}

ConfChapter& addChapter(std::string_view name, int levels) {
    auto& chapter = addConfig<ConfChapter>(name);
    for (int number = 1; number <= levels; ++number) {
        auto& level = addConfig<ConfLevel>(std::string(name) + "/" + std::to_string(number));
        // One stage with default values, which the test can change through the level's record.
        level.stages.emplace_back();
        chapter.levels.push_back(level.id);
    }
    // The map's record must exist already. Chapters stand on the map in the order in which they
    // were added.
    editConfig<ConfChapters>("@config/chapters").chapters.push_back(chapter.id);
    return chapter;
}

}  // namespace support
