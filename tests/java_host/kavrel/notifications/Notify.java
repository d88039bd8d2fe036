package kavrel.notifications;

import hosttest.Host;

public final class Notify {
    static void addNotification(String text, String title, long millis, int id) {
        Host.hear("addNotification", text, title, millis, id);
    }

    static void removeNotification(int id) { Host.hear("removeNotification", id); }
}
