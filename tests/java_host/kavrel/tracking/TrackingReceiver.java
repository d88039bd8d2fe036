package kavrel.tracking;

public final class TrackingReceiver {
    public static native void onGetReferrel(String referrer);
}
