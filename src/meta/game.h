// Everything about the player that outlives a level, and its way to and from the save game.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "meta/craft_manager.h"
#include "meta/daily_quests_manager.h"
#include "meta/game_limits.h"
#include "meta/level_results.h"
#include "meta/stocks/stock_ids.h"
#include "meta/stocks/stocks.h"
#include "records/save/data_game.h"
#include "runtime/singleton.h"

namespace game {

class StackNode;
struct ConfInitial;
struct ConfLevel;

/// The values of DataPlayer::payer.
enum PayerMark : uint32_t { kNeverPaid = 0, kPaidMoney = 1, kSpentGoldSincePaying = 2 };

/// Main thread only. Nothing is written but by save(), which whoever changes something calls.
class Game {
public:
    /// The items chosen for levels, by key.
    using SelectedModifiers = std::unordered_map<uint32_t, ConfigId>;

    static Game& getInstance();
    static void destroyInstance();

    // What it holds

    Stocks& getStocks() { return _stocks; }
    Stocks& getRewards() { return _rewards; }
    /// The boosters that a tutorial lends; not saved.
    Stocks& getTutorialStocks() { return _tutorialStocks; }
    GameLimits& getLimits() { return _limits; }
    CraftManager& getCraft() { return _craft; }
    DailyQuestsManager& getDailyQuestsManager() { return _dailyQuests; }
    SelectedModifiers& getYourSelectedModifiers() { return _yourModifiers; }
    SelectedModifiers& getFriendsSelectedModifiers() { return _friendsModifiers; }
    /// Its player record is live; most of its lists are only as new as the last save.
    DataWorld& getWorld() { return _world; }

    DataLogin getLogin() const { return _login; }
    /// A player without an id takes the login's.
    void setLogin(const DataLogin& login);
    /// The index of the chapter that the map shows.
    uint32_t getCurrentCrystal() const { return _world.player.crystal; }
    void setCurrentCrystal(uint32_t index) { _world.player.crystal = index; }
    /// Each moves the payer mark on, if it stands one step before. Neither saves.
    void noteMoneyPaid();
    void noteGoldSpent();
    /// While it is set no button takes a touch.
    void setTouchLock(bool locked);
    bool isTouchLocked() const;

    // Lives

    bool spendLife();
    /// Gives back a life spent in this run, if there is room for it.
    void addLife();
    /// Grants a life for each full period since the last one, and then saves.
    void regenerateLives();
    uint32_t getTimeToRegenOneLife() const;
    uint32_t getTimeToRegenAllLives();
    /// Lives given back minus lives spent, in this run.
    int32_t getLifeCounter() const { return _lifeCounter; }

    // Levels. Rounds are numbered from 1, and a win counts as completion from the next save on.

    void upWin(const ConfLevel& level, uint32_t round);
    void upWinRound(const ConfLevel& level, uint32_t round, uint32_t stars, uint32_t score);
    void upFail(const ConfLevel& level, uint32_t round);
    /// Both give 0 without a level.
    uint32_t stars4LevelRound(const ConfLevel* level, uint32_t round);
    uint32_t score4LevelRound(const ConfLevel* level, uint32_t round) const;
    bool isLevelCompleted(const ConfLevel& level) const;
    bool isLevelSkipped(const ConfLevel& level);
    bool isLevelCompletedOrSkipped(const ConfLevel& level);
    /// The extra entropy of a level's board: 0 but for one of the next five levels, chosen once per run.
    uint32_t getEntropyBoost(ConfigId level);

    // Starting

    /// The day of the gift calendar, 1 to 5, that falls due now and so counts as given; 0 when none does.
    uint32_t getDailyGiftDay();
    bool isFirstRun();
    /// Grants what the named ConfInitial lists, once per player, and saves.
    void initialReward(std::string_view name);
    /// Withdraws the reminders that the last run may have left with the system.
    void removeNotifications();
    void sendNotifications() {}
    void calculateWinAndFail() {}

    // Saving and loading

    /// Brings the world record up to date and builds the save game around it.
    DataGame getGameData();
    /// True when the state was stored. Until isLoaded() it writes nothing. The flag has no effect.
    bool save(bool flag = false);
    /// Asks the host to save to the cloud. The host never answers, so `done` never runs.
    void saveAsync(std::function<void()> done);
    static bool saveFileExists();

    void load();
    /// A failed load leaves the state as it is; `done` may be empty.
    void loadAsync(std::function<void(DataError)> done);
    /// A record without a world changes nothing.
    void loadData(const DataGame& data);
    /// True once load() or loadAsync() has ended, however it went.
    bool isLoaded() const { return _loaded; }

    /// These switch only the remote-save timer.
    void onSave() { _saveEnabled = true; }
    void offSave() { _saveEnabled = false; }

    // Timers. None has any effect: the game is saved by explicit calls.

    void billingTime(float /*seconds*/) {}
    void saveTime(float /*seconds*/) {}
    void remoteSaveTime(float seconds);
    void remoteSave() {}

    // Carrying a window stack over to the next scene

    /// Borrows the stack.
    void setWindowsToSave(StackNode* stack);
    /// Takes it out of its scene, and keeps it alive until restoreWindows().
    void saveWindows();
    /// Hands the stack over, autoreleased, and forgets it; null when none is kept.
    StackNode* restoreWindows();

private:
    friend class runtime::Singleton<Game>;

    Game();
    ~Game();

    uint32_t missingLives();
    /// False when the stock has no room for it.
    bool grantLife();
    bool awaitsInitialReward(const ConfInitial* initial);
    void updateWorld();
    void loadStocks(const DataCollections& saved);
    void loadWorld(const DataWorld& saved);

    Stocks _stocks;
    Stocks _rewards;
    Stocks _tutorialStocks;
    GameLimits _limits;
    CraftManager _craft;
    DailyQuestsManager _dailyQuests;
    LevelResults _results;
    SelectedModifiers _yourModifiers;
    SelectedModifiers _friendsModifiers;
    DataLogin _login;
    DataWorld _world;
    ConfigId _entropyBoostLevel = 0;  ///< 0 until it is chosen.
    int32_t _lifeCounter = 0;
    bool _saveEnabled = false;
    bool _loaded = false;
};

}  // namespace game
