/*
 * Collects facts about the player, device and build into a plain text, and turns such a text into
 * a mailto link. The two steps are separate: makeProblemReport() only gathers, and
 * sendProblemReport() encodes whatever body it is given.
 */
#include "windows/menu/problem_report.h"

#include <cstdio>
#include <string_view>

#include "engine/app/platform.h"
#include "host/settings.h"
#include "kavrel/text/fmt.h"
#include "meta/clock.h"
#include "resources/localization.h"
#include "services/device.h"
#include "services/firebase_helper.h"

namespace game {
namespace {

const char* platformName() {
    switch (engine::targetPlatform()) {
        case engine::Platform::Android: return "Android";
        case engine::Platform::IPhone:
        case engine::Platform::IPad: return "iOS";
        // Shares the fallback below with any value that has no case.
        case engine::Platform::Desktop: break;
    }
    return "Other";
}

bool isUnreserved(char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           std::string_view("-_.~").find(byte) != std::string_view::npos;
}

/// Percent-encodes as in RFC 3986, and leaves a trace of the result on standard output.
std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (isUnreserved(byte)) {
            encoded += byte;
        } else {
            // The cast matters where char is signed: a byte such as 0xD0 would otherwise widen to
            // a negative int and print as FFFFFFD0 instead of D0. A line break, byte 10, becomes
            // "%0A".
            encoded += fmt("%%%02X", static_cast<unsigned char>(byte));
        }
    }
    std::puts(encoded.c_str());
    return encoded;
}

}  // namespace

std::string makeProblemReport() {
    std::string body;
    const auto addLine = [&body](const char* line) { body.append(line).push_back('\n'); };
    addLine("---");
    addLine(fmt("Player ID: %s", FirebaseHelper::getUserId().c_str()));
    addLine(fmt("Platform: %s", platformName()));
    addLine(fmt("Device: %s", os_get_device_name().c_str()));
    addLine(fmt("OS: %s", os_get_version().c_str()));
    addLine(fmt("Timestamp: %u", get_time()));
    addLine(fmt("Version: %s", settings::kVersion));
    addLine(fmt("--- %s ---", _("опишите вашу проблему")));
    addLine("");
    return body;
}

void sendProblemReport(const std::string& body) {
    // Subject and body are encoded one by one, before they are joined; a raw "&" or "#" in either
    // would end its field early.
    const std::string subject = urlEncode(_("Voskarin. Сообщение об ошибке"));
    const std::string text = urlEncode(body);
    engine::openLink(fmt("mailto:%s?subject=%s&body=%s", settings::kSupportAddress, subject.c_str(), text.c_str()));
}

}  // namespace game
