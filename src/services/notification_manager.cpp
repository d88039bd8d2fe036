/*
 * Queues notifications by key and hands them to the system through the Java side. push only builds
 * the text and stores it; flush sends the queue, and revert withdraws it but keeps the entries, so
 * a later flush can send them again. The system knows each one by the crc32 of its key's name,
 * which is why a key alone is enough to cancel.
 */
#include "services/notification_manager.h"

#include <ctime>

#include "host/host.h"
#include "host/java_methods.h"
#include "kavrel/crc.h"
#include "kavrel/log.h"
#include "records/base/proto_stock.h"
#include "records/economy/notifications.h"
#include "resources/config_manager.h"
#include "resources/positional_format.h"
#include "runtime/singleton.h"
#include "runtime/wall_clock.h"

namespace game {
namespace {

constexpr uint32_t kSecondsPerHour = 3600;
constexpr int64_t kMillisPerSecond = 1000;
constexpr int kHoursPerDay = 24;
constexpr int kFirstWakingHour = 9;
constexpr int kLastWakingHour = 21;

int localHourAfter(uint32_t delay) {
    const std::time_t now = runtime::wallClockSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    // The hour may pass 23 here, and mktime brings it back into range: 22 plus a delay of 10800
    // seconds makes 25, which becomes 1 on the next day.
    local.tm_hour += static_cast<int>(delay / kSecondsPerHour);
    std::mktime(&local);
    return local.tm_hour;
}

uint32_t secondsUntilMorning(int hour) {
    if (hour >= kFirstWakingHour && hour <= kLastWakingHour) return 0;
    // Adding a day keeps the remainder from going negative. Hour 23 gives (9 - 23 + 24) % 24 = 10
    // hours, or 36000 seconds; hour 3 gives 30 % 24 = 6 hours, or 21600.
    return static_cast<uint32_t>((kFirstWakingHour - hour + kHoursPerDay) % kHoursPerDay) * kSecondsPerHour;
}

}  // namespace

// The name is built from the members, which works because they are declared before it. An argument
// of 0 is written as well: id 12 alone gives "120".
NotificationKey::NotificationKey(uint32_t notificationId, uint32_t argumentId)
    : id(notificationId), argument(argumentId), name(std::to_string(id) + std::to_string(argument)) {}

// The creation time is taken here, so the delay counts from the push and not from the flush.
GameNotification::GameNotification(NotificationKey key, uint32_t delay, std::string title, std::string text)
    : _delay(delay),
      _creationTime(static_cast<uint32_t>(runtime::wallClockSeconds())),
      _title(std::move(title)),
      _text(std::move(text)),
      _key(std::move(key)) {}

void GameNotification::send() {
    if (_sent) return;
    _sent = true;
    const uint32_t when = _creationTime + _delay + secondsUntilMorning(localHourAfter(_delay));
    os_notify(crc32(_key.name), when, _text.c_str(), _title.c_str());
}

void GameNotification::revert() {
    os_notification_cancel(crc32(_key.name));
    _sent = false;
}

NotificationManager& NotificationManager::getInstance() {
    return runtime::Singleton<NotificationManager>::get();
}

void NotificationManager::destroyInstance() {
    runtime::Singleton<NotificationManager>::destroy();
}

void NotificationManager::push(const NotificationKey& key, uint32_t notificationId, uint32_t delay,
                               uint32_t argumentId) {
    const auto* conf = ConfigManager::getInstance().expect<ConfNotification>(notificationId);
    // Without its record nothing is queued, and an entry already under this key stays as it was.
    if (!conf) return;
    std::string text = conf->text;
    if (argumentId != 0) {
        const auto* subject = ConfigManager::getInstance().expect<ProtoBase>(argumentId);
        if (!subject) return;
        text = FMT(text).arg(subject->name.c_str()).str();
    }
    // The new entry starts as not sent, so the next flush hands it over even if its predecessor
    // was sent.
    _notifications.insert_or_assign(key.name, GameNotification(key, delay, conf->title, text));
}

void NotificationManager::remove(const NotificationKey& key) {
    os_notification_cancel(crc32(key.name));
    _notifications.erase(key.name);
}

void NotificationManager::flush() {
    for (auto& [name, notification] : _notifications) notification.send();
}

void NotificationManager::revert() {
    for (auto& [name, notification] : _notifications) notification.revert();
}

uint32_t os_notify(uint32_t id, uint32_t when, const char* text, const char* title) {
    if (runtime::wallClockSeconds() >= when) {
        KAVREL_ERROR("Stamp is in the past");
        return 0;
    }
    // The constant is 64 bits wide, and so is the product: 1700000000 seconds become
    // 1700000000000, far beyond 32 bits.
    const int64_t millis = when * kMillisPerSecond;
    Host::callJava(java::kAddNotification, {std::string(text), std::string(title), millis, static_cast<int32_t>(id)});
    KAVREL_TRACE("Will set alarm at %u", static_cast<uint32_t>(millis));
    return id;
}

void os_notification_cancel(uint32_t id) {
    // 0 is what os_notify gives when it set nothing, so there is nothing to cancel.
    if (id != 0) Host::callJava(java::kRemoveNotification, {static_cast<int32_t>(id)});
}

}  // namespace game
