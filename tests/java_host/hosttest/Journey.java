package hosttest;

import static hosttest.Host.awaitCalls;
import static hosttest.Host.check;
import static hosttest.Host.isRefused;
import static hosttest.Host.onAnotherThread;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import kavrel.billing.BillingIntegration;
import kavrel.tracking.TrackingReceiver;
import org.example.voskarin.AppActivity;

/** The library as it is shipped, from its start to the main menu, through a pause, to its end. */
public final class Journey {
    private static final String USER = "пчела-🐝";
    private static final String REFERRER = "from=🌻&é";
    private static final int HONEY = SaveBytes.configId("@resource/material");
    private static final int HONEY_IN_CLOUD = SaveBytes.KEY;
    private static final int HONEY_GIFT = 1000;
    private static final int RETIRED_LEVEL = 77;
    private static final int STARS = 3;

    public static void main(String[] arguments) throws Exception {
        Host.run(arguments, () -> {
            check(isRefused(() -> AppActivity.stepGame(0)), "a step before the start is refused");
            reachTheMenu();
            theGiftIsAddedToTheCloudState();
            nullsAndStrayAnswersChangeNothing();
            onlyTheGameThreadDrives();
            aPauseSaves();
            afterTheEndNothingAnswers();
        });
    }

    /** A player with some honey and one level won. */
    private static byte[] cloudState() {
        List<?> none = List.of();
        List<?> stocks = List.of(List.of(0, HONEY, HONEY_IN_CLOUD));
        List<?> rounds = List.of(List.of(1, 0, 0, 1, RETIRED_LEVEL, 1, STARS, 0));
        List<?> world = List.of(List.of(0, 0, "", 0, 0), List.of(stocks, none, none, none, none, rounds));
        return SaveBytes.of(List.of("0.1", none, List.of(world)));
    }

    static void reachTheMenu() {
        AppActivity.cloudState = cloudState();
        AppActivity.remoteDocument = "[0,\"\",1,[],2,0,0,600,[],[[\"welcome\",\"%s\",2,[[]],[0,0,%d,%d,0,[],[]]]]]"
                .formatted(USER, HONEY, HONEY_GIFT);

        AppActivity.initExternalPaths(new String[] {null, Host.folder.resolve("card").toString()});
        AppActivity.setUserId(USER);
        check(AppActivity.startGame(Host.assetFolder, Host.folder.toString(), false), "the game starts");
        check(AppActivity.getStateData().length == 0, "there are no bytes before the load");
        Host.answer(() -> {
            TrackingReceiver.onGetReferrel(REFERRER);
            AppActivity.onGoogleLogin();
        });

        // Time stands still, so that only the sign-in can end the wait for it.
        Host.frameSeconds = 0;
        // The starting grant, the menu's cloud save, and the withdrawal of the last run's reminder.
        int reminder = SaveBytes.crc32(SaveBytes.configId("@notifications/daily") + "0");
        awaitCalls("get gold|500|" + USER, "saveState", "removeNotification|" + reminder);
        Host.frameSeconds = 1f / 60;
    }

    private static boolean hasTheGift(byte[] state) {
        return SaveBytes.holds(state, HONEY, HONEY_IN_CLOUD + HONEY_GIFT);
    }

    private static void theGiftIsAddedToTheCloudState() throws Exception {
        Host.stepUntil("the gift", () -> hasTheGift(AppActivity.getStateData()));
        byte[] state = onAnotherThread(AppActivity::getStateData);
        check(hasTheGift(state), "another thread fetches the state");
        check(SaveBytes.holds(state, REFERRER), "the referrer is kept as UTF-8");
        check(AppActivity.getStateWeight(state) == STARS, "the cloud's stars are kept");
    }

    private static void nullsAndStrayAnswersChangeNothing() throws Exception {
        onAnotherThread(() -> {
            check(AppActivity.getStateWeight(null) == 0 && !AppActivity.checkValidState(null), "null is empty");
            AppActivity.setStateData(null);
            AppActivity.setJsonConfig(null);
            AppActivity.initExternalPaths(null);
            AppActivity.onStateLoaded(0, null);
            AppActivity.onPrepareStateEnded();
            AppActivity.onAmazonSyncEndedEnded();
            AppActivity.startUnityVideo();
            AppActivity.giveUnityReward();
            BillingIntegration.complete(0);
            BillingIntegration.onInventory(0);
            BillingIntegration.onPurchasesList(0, null);
            check(hasTheGift(AppActivity.getStateData()), "the state is as it was");
            return null;
        });
    }

    private static void onlyTheGameThreadDrives() throws Exception {
        check(onAnotherThread(() -> isRefused(AppActivity::endGame)), "another thread may not end the game");
        check(isRefused(() -> AppActivity.startGame(null, null, false)), "a second start is refused");
    }

    private static Path copyOnTheCard() {
        return Host.folder.resolve("card/Android/data/org.example.voskarin/data.mp");
    }

    private static void aPauseSaves() throws Exception {
        Files.delete(copyOnTheCard());
        AppActivity.pauseGame();
        check(AppActivity.checkValidState(copyOnTheCard().toString()), "a pause writes the copy");
        AppActivity.resumeGame();
        check(hasTheGift(onAnotherThread(AppActivity::getStateData)), "frames are made again");
    }

    private static void afterTheEndNothingAnswers() throws Exception {
        Path save = Host.folder.resolve("data.mp");
        Files.delete(save);
        Thread lingerer = new Thread(() -> {
            while (AppActivity.checkValidState(copyOnTheCard().toString())) Thread.yield();
        });
        lingerer.setDaemon(true);
        lingerer.start();

        AppActivity.endGame();
        check(hasTheGift(Files.readAllBytes(save)), "the end saves");
        check(!AppActivity.stepGame(0) && AppActivity.getStateData().length == 0, "the game is gone");
        lingerer.join();
    }
}
