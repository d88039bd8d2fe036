// What the game asks of the device it runs on. Each setting lasts until runtime::resetAll().
#pragma once

#include <functional>
#include <string>

#include "runtime/language.h"

namespace engine {

using runtime::Language;

/// The user's first choice in the system's settings, unless it has been set.
Language deviceLanguage();
void setDeviceLanguage(Language language);

enum class Platform { Desktop, Android, IPhone, IPad };

/// Desktop, unless the host says otherwise.
Platform targetPlatform();
void setTargetPlatform(Platform platform);

/// Hands the link to the system's browser or mail program, never through a shell. False, with a logged error, if it
/// does not start with a scheme or cannot be opened.
bool openLink(const std::string& url);
/// Lets a host or a test open the links instead.
void setLinkOpener(std::function<bool(const std::string&)> opener);

}  // namespace engine
