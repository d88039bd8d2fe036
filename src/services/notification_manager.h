// Reminders that the system shows while the game is not open: handed over on going to the background, and taken back on
// returning. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace game {

struct NotificationKey {
    NotificationKey(uint32_t notificationId, uint32_t argumentId = 0);

    uint32_t id;        ///< Of the ConfNotification.
    uint32_t argument;  ///< The id of the record that it is about, or 0.
    std::string name;   ///< The two numbers, one after the other.
};

class GameNotification {
public:
    /// `delay` is in seconds from now.
    GameNotification(NotificationKey key, uint32_t delay, std::string title, std::string text);

    /// Hands it to the system unless that has it already. One that falls in the night waits for the morning.
    void send();
    void revert();

private:
    uint32_t _delay;
    uint32_t _creationTime;
    std::string _title;
    std::string _text;
    bool _sent = false;
    NotificationKey _key;
};

class NotificationManager {
public:
    static NotificationManager& getInstance();
    static void destroyInstance();

    /// Queues a ConfNotification in the place of any with the same key. Unless `argumentId` is 0, the name of that
    /// record fills the text's placeholder.
    void push(const NotificationKey& key, uint32_t notificationId, uint32_t delay, uint32_t argumentId);
    /// Cancels at the system even what is not queued here, for an earlier run may have handed it over.
    void remove(const NotificationKey& key);
    void flush();
    void revert();

private:
    std::map<std::string, GameNotification> _notifications;
};

/// Has the system show a notification at `when`, in seconds since the epoch. Gives `id`, or 0 if that time is past.
uint32_t os_notify(uint32_t id, uint32_t when, const char* text, const char* title);
void os_notification_cancel(uint32_t id);

}  // namespace game
