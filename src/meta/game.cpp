/*
 * Sets up and tears down the single Game, keeps the login and payer marks in the player record,
 * and hands touch lock and window calls on to Presentation. The constructor registers three
 * repeating timers under this object, and the destructor takes them back.
 */
#include "meta/game.h"

#include "meta/clock.h"
#include "meta/presentation.h"
#include "runtime/scheduler.h"

namespace game {
namespace {

constexpr float kBillingTimerSeconds = 20;
constexpr float kSaveTimerSeconds = 45;
constexpr float kRemoteSaveTimerSeconds = 120;

}  // namespace

Game& Game::getInstance() {
    return runtime::Singleton<Game>::get();
}

void Game::destroyInstance() {
    runtime::Singleton<Game>::destroy();
}

Game::Game() : _limits(ConfigManager::getInstance().find<ConfLimits>("@config/limits"), get_time()) {
    runtime::Scheduler& scheduler = runtime::Scheduler::getInstance();
    scheduler.scheduleRepeating(this, "billing", kBillingTimerSeconds, [this](float seconds) { billingTime(seconds); });
    scheduler.scheduleRepeating(this, "save", kSaveTimerSeconds, [this](float seconds) { saveTime(seconds); });
    scheduler.scheduleRepeating(this, "remote save", kRemoteSaveTimerSeconds,
                                [this](float seconds) { remoteSaveTime(seconds); });
}

Game::~Game() {
    // The timer callbacks capture this object, so they must be gone before it is. The scheduler
    // may already be absent, in which case nothing is left to remove.
    if (auto* scheduler = runtime::Singleton<runtime::Scheduler>::peek()) scheduler->unscheduleAll(this);
}

void Game::remoteSaveTime(float /*seconds*/) {
    if (_saveEnabled) remoteSave();
}

void Game::setLogin(const DataLogin& login) {
    _login = login;
    // An id already in the player record stays, even if the login carries another.
    if (_world.player.id == 0) _world.player.id = login.player_id;
}

void Game::noteMoneyPaid() {
    if (_world.player.payer == kNeverPaid) _world.player.payer = kPaidMoney;
}

void Game::noteGoldSpent() {
    // Gold spent before the first payment leaves the mark at kNeverPaid, and a payment made after
    // this step does not move it back.
    if (_world.player.payer == kPaidMoney) _world.player.payer = kSpentGoldSincePaying;
}

void Game::setTouchLock(bool locked) {
    Presentation::getInstance().setTouchLock(locked);
}

bool Game::isTouchLocked() const {
    return Presentation::getInstance().isTouchLocked();
}

void Game::setWindowsToSave(StackNode* stack) {
    Presentation::getInstance().setWindowsToSave(stack);
}

void Game::saveWindows() {
    Presentation::getInstance().saveWindows();
}

StackNode* Game::restoreWindows() {
    return Presentation::getInstance().restoreWindows();
}

}  // namespace game
