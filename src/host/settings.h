// The settings of the build: every key, token, identifier and address that a publisher would replace.
#pragma once

#include <cstdint>

namespace game::settings {

inline constexpr char kGameTitle[] = "Voskarin";
/// Written into every save and problem report.
inline constexpr char kVersion[] = "0.171";
inline constexpr char kSplashNotice[] = "Purchases in this game cost no money.";
inline constexpr char kSplashNoticeRussian[] = "Покупки в этой игре не стоят денег.";

// The Java side.
inline constexpr char kActivityClass[] = "org/example/voskarin/AppActivity";
inline constexpr char kBillingClass[] = "kavrel/billing/BillingIntegration";
inline constexpr char kNotifyClass[] = "kavrel/notifications/Notify";

// The save game. Both belong to its format: with other values, existing saves are no longer read or found.
inline constexpr uint8_t kSaveKeyByte = 0x5A;
inline constexpr char kBackupPackageId[] = "org.example.voskarin";

// The plug-in kit.
inline constexpr char kKitApplicationKey[] = "0123456789abcdef0123456789abcdef";
inline constexpr char kKitApplicationSecret[] = "0123456789abcdef";
inline constexpr char kKitStoreName[] = "googleplay";
inline constexpr char kVideoPlacement[] = "turns5";
inline constexpr char kPublishPermission[] = "publish_actions";
inline constexpr char kPurchaseNonce[] = "20481024";

// Attribution.
inline constexpr char kAdjustAppToken[] = "pq8rz2nkh7td";
inline constexpr char kAdjustRevenueToken[] = "wd9jmx";

// Links and addresses.
inline constexpr char kSupportAddress[] = "support@example.org";
inline constexpr char kSupportPage[] = "https://example.org/voskarin/support";
inline constexpr char kShareImage[] = "https://example.org/voskarin/share.png";
inline constexpr char kAndroidStorePage[] = "https://example.org/voskarin/android";
inline constexpr char kIosStorePage[] = "https://example.org/voskarin/ios";

}  // namespace game::settings
