/*
 * Turns the running game into the DataGame that SaveLoadManager writes, and back. On the way out
 * getGameData() has updateWorld() copy the live stocks, rewards, quests, crafts, limits, results
 * and sound settings into _world; on the way in loadData() hands the saved lists to those same
 * components before _world itself is replaced. _loaded links the two directions: save() writes
 * nothing until a load has finished.
 */
#include "host/settings.h"
#include "meta/game.h"
#include "meta/presentation.h"
#include "meta/save/save_load_manager.h"

namespace game {
namespace {

/// The format has a day counter, which the game never advances.
constexpr uint32_t kSavedDay = 1;

constexpr uint32_t kSfxSetting = 1;
constexpr uint32_t kMusicSetting = 2;

void storeSoundSettings(DataWorld& world) {
    const Presentation& sound = Presentation::getInstance();
    // The save holds whether each sound is on, the opposite of the muted flags, so
    // applySoundSettings() mutes on a value of 0.
    world.settings = {{kMusicSetting, !sound.isMusicMuted()}, {kSfxSetting, !sound.isSfxMuted()}};
}

void applySoundSettings(const DataWorld& world) {
    Presentation& sound = Presentation::getInstance();
    // A sound that the save has no entry for keeps its present state.
    for (const DataUserSetting& setting : world.settings) {
        if (setting.id == kSfxSetting) sound.muteSfx(setting.value == 0);
        if (setting.id == kMusicSetting) sound.muteMusic(setting.value == 0);
    }
}

}  // namespace

DataGame Game::getGameData() {
    updateWorld();

    DataGame data;
    data.version = settings::kVersion;
    data.login.push_back(_login);
    data.world.push_back(_world);
    for (const auto& [key, modifier] : _yourModifiers) {
        DataCustom& preset = data.level_presets.emplace_back();
        preset.key = key;
        preset.value_num = modifier;
    }
    data.day = kSavedDay;
    return data;
}

void Game::updateWorld() {
    DataCollections& lists = _world.collections;
    lists.daily_quests = _dailyQuests.save();
    // Emptied first because the list still holds the entries of the last save or load, which would
    // otherwise be written again beside the new ones.
    lists.stocks.clear();
    for (const Stock& stock : _stocks.getAll()) lists.stocks.push_back(stock.getData());
    lists.rewards.clear();
    for (const Stock& reward : _rewards.getAll()) {
        const DataStock& entry = reward.getData();
        lists.rewards.push_back({entry.player_id, entry.id, entry.amount});
    }
    lists.crafts = _craft.getAll();
    _world.limits = _limits.save();
    storeSoundSettings(_world);
    _results.store(_world);
}

bool Game::save(bool flag) {
    // Before the load this is an empty game, which must not replace the player's.
    return _loaded && SaveLoadManager::getInstance().save(getGameData(), flag);
}

void Game::saveAsync(std::function<void()> done) {
    SaveLoadManager::getInstance().saveAsync(std::move(done));
}

bool Game::saveFileExists() {
    return SaveLoadManager::getInstance().saveFileExists();
}

void Game::load() {
    loadData(SaveLoadManager::getInstance().load());
    _loaded = true;
}

void Game::loadAsync(std::function<void(DataError)> done) {
    SaveLoadManager::getInstance().loadAsync([done = std::move(done)](const DataGame& data, DataError error) {
        // Asked for anew, because the host may answer after this game has been destroyed.
        Game& game = getInstance();
        if (error == kDataOk) game.loadData(data);
        // Set whatever the result: after an error the game keeps the state it had, and save()
        // works from then on.
        game._loaded = true;
        if (done) done(error);
    });
}

void Game::loadData(const DataGame& data) {
    // Without a world, the presets and the login are left alone as well.
    if (data.world.empty()) return;

    loadWorld(data.world.front());
    _yourModifiers.clear();
    for (const DataCustom& preset : data.level_presets) _yourModifiers[preset.key] = preset.value_num;
    if (!data.login.empty()) setLogin(data.login.front());
}

void Game::loadWorld(const DataWorld& saved) {
    loadStocks(saved.collections);
    _dailyQuests.load(saved.collections.daily_quests);
    _craft.setAll(saved.collections.crafts);
    _limits.load(saved.limits);
    _results.load(saved.collections);

    // A referrer reported while the game was loading is newer than the saved one.
    const auto referrer = _world.player.install_referral;
    _world = saved;
    if (!referrer.empty()) _world.player.install_referral = referrer;
    // Reads the settings from _world, so it has to follow the assignment above.
    applySoundSettings(_world);
}

void Game::loadStocks(const DataCollections& saved) {
    // Nothing is cleared here, so a stock that the save does not name keeps its present data.
    for (const DataStock& stock : saved.stocks) _stocks.find_or_create(stock.id).setData(stock);
    for (const DataStockReward& reward : saved.rewards) {
        // A saved reward has only three of the stock record's values; the fourth is filled with 0.
        _rewards.find_or_create(reward.id).setData({reward.player_id, reward.id, reward.amount, 0});
    }
}

}  // namespace game
