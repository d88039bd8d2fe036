/*
 * Counts the days of the gift calendar, pays the starting reward once and removes notifications.
 * The calendar is a limit counter whose time-to-live is the wait between two gifts, and the
 * starting reward is marked as paid by a stock that the player then holds, so neither needs a flag
 * of its own.
 */
#include "meta/game.h"
#include "records/economy/jewelry.h"
#include "records/economy/notifications.h"
#include "records/economy/settings.h"
#include "services/notification_manager.h"

namespace game {
namespace {

constexpr uint32_t kGiftCalendarDays = 5;

void removeNotification(std::string_view name, ConfigId subject) {
    if (const auto* notification = ConfigManager::getInstance().expect<ConfNotification>(name)) {
        NotificationManager::getInstance().remove(NotificationKey(notification->id, subject));
    }
}

}  // namespace

uint32_t Game::getDailyGiftDay() {
    constexpr LimitId kCalendar{LimitKind::DailyGift};
    if (!_limits.reached(kCalendar)) {
        if (_limits.getSecondsBeforeExpired(kCalendar) != 0) return 0;
        // With a time-to-live of 100 and the last gift 150 seconds ago, 50 have passed since
        // expiry and the next day is counted. After 250 seconds it is 150, at least a whole period
        // too late, so the calendar is dropped and 0 returned.
        const bool missedADay = int64_t{_limits.getSecondsAfterExpired(kCalendar)} >= GameLimits::getTTL(kCalendar);
        if (!missedADay && _limits.get(kCalendar) != kGiftCalendarDays) return _limits.inc(kCalendar);
    }
    _limits.reset(kCalendar);
    return 0;
}

bool Game::awaitsInitialReward(const ConfInitial* initial) {
    return initial && ConfigManager::getInstance().find<ConfBase>(initial->initial_resource) &&
           _stocks.amountOf(initial->initial_resource) == 0;
}

bool Game::isFirstRun() {
    return awaitsInitialReward(ConfigManager::getInstance().find<ConfInitial>("@config/initial"));
}

void Game::initialReward(std::string_view name) {
    const auto* initial = ConfigManager::getInstance().find<ConfInitial>(name);
    if (!awaitsInitialReward(initial)) return;

    // This stock is the marker that awaitsInitialReward() looks for; once it is held, a further
    // call pays nothing.
    _stocks.economicsReward(Stocks::amount_make(initial->initial_resource, 1));
    _stocks.economicsReward(initial->initial_stocks);
    save();
}

void Game::removeNotifications() {
    removeNotification("@notifications/energy_full", 0);
    removeNotification("@notifications/daily", 0);
    for (const DataCraft& craft : _craft.getAll()) {
        const auto* jewelry = ConfigManager::getInstance().expect<ProtoJewelry>(craft.proto_id);
        if (!jewelry) continue;
        // A token id of 0 means that the piece has none, which selects the plain craft
        // notification.
        const bool lacksToken = jewelry->token != 0 && _stocks.amountOf(jewelry->token) == 0;
        removeNotification(lacksToken ? "@notifications/craft_complete" : "@notifications/craft", craft.proto_id);
    }
}

}  // namespace game
