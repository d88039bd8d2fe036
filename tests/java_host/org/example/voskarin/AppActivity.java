package org.example.voskarin;

import hosttest.Host;

/** The app's activity. It answers every request from a thread of its own, and lacks getCasheDir on purpose. */
public final class AppActivity {
    public static byte[] cloudState;
    public static String remoteDocument;

    public static native boolean startGame(String assetFolder, String writableFolder, boolean withWindow);
    public static native boolean stepGame(float seconds);
    public static native void pauseGame();
    public static native void resumeGame();
    public static native void endGame();

    public static native byte[] getStateData();
    public static native void setStateData(byte[] bytes);
    public static native int getStateWeight(byte[] bytes);
    public static native boolean checkValidState(String path);
    public static native void onStateLoaded(int code, String text);
    public static native void initExternalPaths(String[] directories);
    public static native void onGoogleLogin();
    public static native void onPrepareStateEnded();
    public static native void onAmazonSyncEndedEnded();
    public static native void setJsonConfig(String json);
    public static native void setUserId(String id);
    public static native void startUnityVideo();
    public static native void giveUnityReward();

    static void loadState() { Host.answer(() -> setStateData(cloudState)); }
    static void saveState() { Host.hear("saveState"); }
    static void prepareState() { Host.answer(AppActivity::onPrepareStateEnded); }
    static void SyncAmazon() { Host.answer(AppActivity::onAmazonSyncEndedEnded); }
    static void fetchRemoteConfig() { Host.answer(() -> setJsonConfig(remoteDocument)); }
    static void logFlurryEvent(String event, String first, String second) { Host.hear(event, first, second); }

    static boolean isConnected() { return true; }
    static String getDeviceName() { return "Hive\0 🐝"; }
    static String getExternalDir() { return null; }
    static String getOSVersion() { throw new UnsupportedOperationException("no version"); }

    /** Breaks the rule against driving the game from inside one of its calls. */
    static void SaveToAmazon(String text) { endGame(); }

    static boolean isUnityCached() { return true; }

    static void showRewardedVdeo() {
        Host.answer(() -> {
            startUnityVideo();
            giveUnityReward();
        });
    }
}
