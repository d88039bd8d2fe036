/*
 * Checks when planned notifications are handed to the host, moved to the morning, taken back or
 * dropped. A push only stores a notification; flush hands it over, so the tests push, move the
 * clock if needed, flush, and compare the recorded host calls. The wall clock is fixed at 12:40
 * local time before each test.
 */
#include "services/notification_manager.h"

#include <gmock/gmock.h>

#include <ctime>

#include "records/base/proto_stock.h"
#include "records/economy/notifications.h"
#include "runtime/wall_clock.h"
#include "support/host/fake_host.h"
#include "support/resources/configs.h"
#include "support/runtime/log_capture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint32_t kHour = 3600;

struct Notifications : testing::Test {
    Notifications() {
        // mktime reads these fields as local time, and -1 lets it work out daylight saving itself.
        std::tm local{.tm_min = 40, .tm_hour = 12, .tm_mday = 15, .tm_mon = 0, .tm_year = 120, .tm_isdst = -1};
        now = std::mktime(&local);
        runtime::setWallClock(std::chrono::seconds(now));
        conf.title = "Done";
        conf.text = "Your %1 is ready";
    }

    void push(uint32_t delay) { manager.push({17}, conf.id, delay, ring); }
    std::string addedAfter(uint32_t seconds) const {
        // The host takes the moment in milliseconds, hence the factor of 1000.
        return "addNotification(Your ring is ready, Done, " + std::to_string((now + seconds) * 1000) + ", " + id + ")";
    }
    static ConfigId addRing() {
        auto& proto = support::addConfig<ProtoStock>("@ring");
        proto.name = "ring";
        return proto.id;
    }

    support::LogCapture log;
    support::FakeHost host;
    NotificationManager& manager = NotificationManager::getInstance();
    ConfNotification& conf = support::addConfig<ConfNotification>("@notifications/craft");
    const ConfigId ring = addRing();
    const std::string id = std::to_string(static_cast<int32_t>(crc32("170")));
    int64_t now = 0;
};

TEST_F(Notifications, OneThatFallsInTheNightWaitsForTheMorning) {
    // It is 12:40, so 21 hours later is 09:40.
    const std::pair<uint32_t, uint32_t> hours[] = {{9, 9}, {10, 21}, {11, 21}, {15, 21}, {20, 21}, {21, 21}, {22, 22}};
    for (const auto& [planned, shown] : hours) {
        push(planned * kHour);
        manager.flush();
        EXPECT_EQ(host.calls().back(), addedAfter(shown * kHour)) << planned;
    }
}

TEST_F(Notifications, AreHandedOverOnceUntilTakenBack) {
    push(60);
    manager.flush();
    manager.flush();
    manager.revert();
    manager.flush();
    manager.remove({17});
    manager.remove({17});
    manager.flush();

    const std::string removed = "removeNotification(" + id + ")";
    // The second flush adds nothing, as the notification is already handed over. revert takes it
    // back but keeps it for the next flush, while remove forgets it, and calls the host each time.
    EXPECT_THAT(host.calls(), ElementsAre(addedAfter(60), removed, addedAfter(60), removed, removed));
}

TEST_F(Notifications, OneWhoseTimeIsPastIsNotHandedOver) {
    push(60);
    // The clock lands exactly on the planned moment, which already counts as past.
    runtime::advanceWallClock(std::chrono::seconds(60));
    manager.flush();
    EXPECT_THAT(host.calls(), IsEmpty());
    EXPECT_EQ(log.lines("Stamp is in the past").size(), 1u);
}

}  // namespace
}  // namespace game
