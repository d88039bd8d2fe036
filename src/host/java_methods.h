// Every static method that the game calls on the Java side. The names, misspellings included, are the Java side's.
#pragma once

#include "host/java_bridge.h"
#include "host/settings.h"

namespace game::java {

// The class path is written with slashes, the form that FindClass takes. The compiler checks
// neither the name nor the signature against Java; a mismatch shows only when the bridge looks the
// method up for a call.
constexpr JavaMethod ofActivity(const char* name, const char* signature) {
    return {settings::kActivityClass, name, signature};
}

constexpr JavaMethod ofBilling(const char* name, const char* signature) {
    return {settings::kBillingClass, name, signature};
}

// The cloud copy of the save game.
inline constexpr JavaMethod kSaveState = ofActivity("saveState", "()V");
inline constexpr JavaMethod kLoadState = ofActivity("loadState", "()V");
// The argument must be a std::string. The V after the bracket makes the bridge give back an empty
// value.
inline constexpr JavaMethod kSaveToAmazon = ofActivity("SaveToAmazon", "(Ljava/lang/String;)V");
inline constexpr JavaMethod kPrepareState = ofActivity("prepareState", "()V");
inline constexpr JavaMethod kSyncAmazon = ofActivity("SyncAmazon", "()V");

// The device.
inline constexpr JavaMethod kIsConnected = ofActivity("isConnected", "()Z");
inline constexpr JavaMethod kGetDeviceName = ofActivity("getDeviceName", "()Ljava/lang/String;");
inline constexpr JavaMethod kGetOsVersion = ofActivity("getOSVersion", "()Ljava/lang/String;");
inline constexpr JavaMethod kGetExternalDir = ofActivity("getExternalDir", "()Ljava/lang/String;");
inline constexpr JavaMethod kGetCacheDir = ofActivity("getCasheDir", "()Ljava/lang/String;");

// Remote values, video and analytics.
inline constexpr JavaMethod kFetchRemoteConfig = ofActivity("fetchRemoteConfig", "()V");
// The Z after the bracket makes the answer a bool. If the look-up or the method fails, the answer
// holds nothing, so a caller has to allow for both.
inline constexpr JavaMethod kIsUnityCached = ofActivity("isUnityCached", "()Z");
// The name must match Java's letter for letter. The bridge takes a failed look-up for a method
// that this host lacks and logs nothing, so a corrected spelling would fail silently.
inline constexpr JavaMethod kShowRewardedVideo = ofActivity("showRewardedVdeo", "()V");
inline constexpr JavaMethod kLogFlurryEvent =
    ofActivity("logFlurryEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");

// The app's own billing class.
inline constexpr JavaMethod kPurchase = ofBilling("purchase", "(Ljava/lang/String;J)I");
inline constexpr JavaMethod kConsumePurchased = ofBilling("consumePurchased", "(Ljava/lang/String;)I");
// The [ marks an array: the argument is a std::vector<std::string>, which the bridge turns into a
// String[].
inline constexpr JavaMethod kQueryInventory = ofBilling("queryInventory", "([Ljava/lang/String;)V");
inline constexpr JavaMethod kQueryPurchases = ofBilling("queryPurchases", "()V");
inline constexpr JavaMethod kGetSkuPrice = ofBilling("getSkuPrice", "(Ljava/lang/String;)Ljava/lang/String;");

// Local notifications.
inline constexpr JavaMethod kAddNotification{settings::kNotifyClass, "addNotification",
                                             "(Ljava/lang/String;Ljava/lang/String;JI)V"};
inline constexpr JavaMethod kRemoveNotification{settings::kNotifyClass, "removeNotification", "(I)V"};

}  // namespace game::java
