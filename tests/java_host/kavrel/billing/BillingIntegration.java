package kavrel.billing;

import hosttest.Host;

/** A store that sells everything, and says that the player owns far more products than a frame has references. */
public final class BillingIntegration {
    public static native void complete(int code);
    public static native void onInventory(int error);
    public static native void onPurchasesList(int error, String[] products);

    /** Whether the outcome of a purchase comes on the thread that asked for it, before purchase returns. */
    public static boolean answersAtOnce;

    static int purchase(String product, long nonce) {
        Host.hear("purchase", product, Long.toHexString(nonce));
        if (answersAtOnce) {
            complete(0);
        } else {
            Host.answer(() -> complete(0));
        }
        return 0;
    }

    static int consumePurchased(String product) { return -7; }
    static String getSkuPrice(String product) { return "75,00 ₽"; }

    static void queryInventory(String[] products) {
        Host.hear("queryInventory", products[0], products[products.length - 1]);
        Host.answer(() -> onInventory(0));
    }

    static void queryPurchases() {
        String[] owned = new String[100];
        owned[owned.length - 1] = "мёд";
        Host.answer(() -> onPurchasesList(0, owned));
    }
}
