// How the Java side answers the services. Any thread may call; the game's state is touched only on the main one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::native {

// Of the activity.

/// The answer to fetchRemoteConfig; an empty text when there is no document.
void setJsonConfig(const std::string& json);
void setUserId(const std::string& id);
void startUnityVideo();
void giveUnityReward();

// Of the billing class.

/// The outcome of the purchase that was started through the class.
void complete(int32_t code);
/// The answer to queryInventory; 0 means that the prices are known.
void onInventory(int32_t error);
/// The answer to queryPurchases.
void onPurchasesList(int32_t error, const std::vector<std::string>& products);

}  // namespace game::native
