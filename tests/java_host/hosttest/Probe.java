package hosttest;

import static hosttest.Host.awaitCalls;
import static hosttest.Host.check;

import kavrel.billing.BillingIntegration;
import org.example.voskarin.AppActivity;

/** Every kind of argument and answer, through the requests that probe.cpp has the game make. */
public final class Probe {
    private static native void askAboutTheDevice();
    private static native void showVideo();
    private static native void useTheStore();
    private static native void buy(String product);
    private static native void remind();
    private static native void prepareAndSync();
    private static native String provokeExceptions();

    public static void main(String[] arguments) throws Exception {
        Host.run(arguments, () -> {
            Journey.reachTheMenu();

            askAboutTheDevice();
            awaitCalls("device|Hive\0 🐝|10 bytes", "connected|1|", "null and missing||");

            showVideo();
            awaitCalls("video|started|", "video|rewarded|");

            useTheStore();
            awaitCalls("queryInventory|gold_handful|life_unlim", "prices|0|75,00 ₽", "owned|100|мёд",
                       "status|-5|-7", "purchase|gold_bag|20481024", "status|1|0");
            BillingIntegration.answersAtOnce = true;
            buy("gold_pile");
            awaitCalls("purchase|gold_pile|20481024", "status of gold_pile|1|0");

            remind();
            awaitCalls("addNotification|Мёд готов|🍯|4000000000000|-2");

            prepareAndSync();
            awaitCalls("prepared||", "synced||");

            String log = provokeExceptions();
            check(log.contains("getOSVersion: java.lang.UnsupportedOperationException: no version"), log);
            check(log.contains("SaveToAmazon: java.lang.IllegalStateException"), log);
            check(!log.contains("getCasheDir") && !log.contains("Absent"), log);
            check(AppActivity.stepGame(0), "the game goes on");
            AppActivity.endGame();
        });
    }
}
