/*
 * Keeps the language, the platform and the link opener in one Settings singleton, each with a
 * default that a setter can replace. The system is asked for its language at every call until one
 * is set, and a link must pass the scheme check before the opener in force sees it.
 */
#include "engine/app/platform.h"

#include <SDL.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string_view>

#include "runtime/platform_log.h"
#include "runtime/singleton.h"

namespace engine {
namespace {

struct Settings {
    std::optional<Language> language;
    Platform platform = Platform::Desktop;
    std::function<bool(const std::string&)> openLink = [](const std::string& url) {
        return SDL_OpenURL(url.c_str()) == 0;
    };
};

Settings& settings() {
    return runtime::Singleton<Settings>::get();
}

Language systemLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends its list with an entry whose language is null, so testing that field also covers an
    // empty list.
    const bool russian = first && first->language && std::string_view(first->language) == "ru";
    return russian ? Language::Russian : Language::English;
}

/// Without a scheme, the system's opener would take the text for an option or a file.
bool hasScheme(const std::string& url) {
    // In "mailto:a" the first character outside the set is the colon at index 6. An empty text
    // gives npos, so front() is never reached.
    const size_t end = url.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.");
    return end != std::string::npos && url[end] == ':' && std::isalpha(static_cast<unsigned char>(url.front()));
}

}  // namespace

Language deviceLanguage() {
    return settings().language ? *settings().language : systemLanguage();
}

void setDeviceLanguage(Language language) {
    settings().language = language;
}

Platform targetPlatform() {
    return settings().platform;
}

void setTargetPlatform(Platform platform) {
    settings().platform = platform;
}

bool openLink(const std::string& url) {
    const bool opened = hasScheme(url) && settings().openLink(url);
    if (!opened) runtime::logError("Cannot open the link \"%s\"", url.c_str());
    return opened;
}

void setLinkOpener(std::function<bool(const std::string&)> opener) {
    settings().openLink = std::move(opener);
}

}  // namespace engine
