// The native methods of hosttest.Probe. Each has the game make some requests, and reports their outcomes to the Java
// host as analytics events.
#include <jni.h>

#include <string>

#include "host/host.h"
#include "jni/java_values.h"
#include "kavrel/log.h"
#include "meta/save/save_load_manager.h"
#include "runtime/main_thread.h"
#include "scenes/loading/sign_in.h"
#include "services/analytics.h"
#include "services/billing/billing.h"
#include "services/billing/store_bridge.h"
#include "services/device.h"
#include "services/notification_manager.h"
#include "services/video_ads.h"

using namespace game;
using std::to_string;

namespace {

void report(const std::string& what, const std::string& first = "", const std::string& second = "") {
    Analytics::logFlurryEvent(what, first, second);
}

/// For a callback that runs on a thread of Java's.
auto reportingLater(const char* what) {
    // Only the pointer is captured, and it is read when the main thread gets to the task, so
    // `what` must outlive both steps, as a string literal does.
    return [what] { runtime::postToMainThread([what] { report(what); }); };
}

void reportPrices(BillingError error, void*) {
    report("prices", to_string(static_cast<int>(error)), _billing_platform_get_local_price("gold_bag").str());
}

void reportOwned(BillingError, const ProductList* owned, void*) {
    // Reports the number of products and the last of them. The list must not be empty, or the
    // index would wrap around.
    report("owned", to_string(owned->size()), (*owned)[owned->size() - 1].str());
}

void reportStatus(BillingPurchaseStatus status, const BillingPurchaseStatusInfo& info, void*) {
    report("status", to_string(static_cast<int>(status)), to_string(info.detail));
}

void reportStatusOfProduct(BillingPurchaseStatus status, const BillingPurchaseStatusInfo& info, void*) {
    // Names the product by what the answer carries, so the host can tell whose outcome it is.
    report(std::string("status of ") + info.sku, to_string(static_cast<int>(status)), to_string(info.detail));
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_hosttest_Probe_askAboutTheDevice(JNIEnv*, jclass) {
    // So often that the machine would complain of references that are not released.
    std::string name;
    // Each call that left a local reference behind would add to the virtual machine's table, which
    // 200 rounds make noticeable.
    for (int i = 0; i < 200; ++i) name = os_get_device_name();
    report("device", name, to_string(name.size()) + " bytes");
    report("connected", to_string(os_is_connected()));
    report("null and missing", os_external_dir(), os_cache_dir());
}

JNIEXPORT void JNICALL Java_hosttest_Probe_showVideo(JNIEnv*, jclass) {
    VideoAdsMediator::showRewarded([] { report("video", "rewarded"); }, [] { report("video", "started"); });
}

JNIEXPORT void JNICALL Java_hosttest_Probe_useTheStore(JNIEnv*, jclass) {
    billing_request_store_prices(&reportPrices, nullptr);
    billing_request_store_purchases(&reportOwned, nullptr);

    // The pending purchase is one shared slot. Assigning a whole new value also clears the fields
    // that are not named, so the consumption runs without a product in the slot and the purchase
    // after it with one.
    _billing_purchase() = {.callback = &reportStatus};
    _billing_platform_consume_purchased_item("gold_bag");
    _billing_purchase() = {.sku = ProductId("gold_bag"), .callback = &reportStatus};
    _billing_platform_purchase_item("gold_bag");
}

JNIEXPORT void JNICALL Java_hosttest_Probe_buy(JNIEnv* env, jclass, jstring product) {
    // The slot is filled before the store is asked, so that the callback is in place however soon
    // the answer comes. The id passed on is the slot's own copy, not the Java string.
    _billing_purchase() = {.sku = ProductId(jni::fromJavaString(*env, product)), .callback = &reportStatusOfProduct};
    _billing_platform_purchase_item(_billing_purchase().sku.c_str());
}

JNIEXPORT void JNICALL Java_hosttest_Probe_remind(JNIEnv*, jclass) {
    // Both numbers exceed 2,147,483,647, the largest Java int; as one, 0xFFFFFFFE would read as
    // -2. The emoji takes two UTF-16 units in a Java string and four bytes in UTF-8.
    os_notify(0xFFFFFFFE, 4'000'000'000, "Мёд готов", "🍯");
}

JNIEXPORT void JNICALL Java_hosttest_Probe_prepareAndSync(JNIEnv*, jclass) {
    // These answers may come on a thread of Java's, so they are reported by way of the main
    // thread.
    prepare_state(reportingLater("prepared"), nullptr);
    sync_amazon(reportingLater("synced"));
}

JNIEXPORT jstring JNICALL Java_hosttest_Probe_provokeExceptions(JNIEnv* env, jclass) {
    // The log has to go to the ring before the calls, since what they log is read back from there
    // and returned to the host.
    log_set_target(kLogToRing);
    os_get_version();
    SaveLoadManager::getInstance().saveToAmazon("text");
    os_cache_dir();
    Host::callJava({"hosttest/Absent", "call", "()V"});
    std::string log;
    log_get_buffer(log);
    return jni::toJavaString(*env, log);
}

}  // extern "C"
