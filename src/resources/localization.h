// The current language and its translations. The texts in the code are Russian. For the main thread only.
#pragma once

#include "resources/mo_parser.h"
#include "runtime/language.h"

namespace game {

using runtime::Language;

class LocalizationManager {
public:
    static LocalizationManager& getInstance();
    static void destroyInstance();

    /// Every language but Russian counts as English. The catalogue is not touched.
    void init(Language language);
    Language getLocale() const { return _locale; }
    /// "ru" or "en".
    const char* getLocaleShortString() const;

    /// Replaces the translations by the current language's catalogue, unless that is missing or empty. A damaged
    /// catalogue stops the game.
    void loadAndParseMo();
    /// The translation, valid until the next load, or else `text` itself.
    const char* getText(const char* text) const;

private:
    Language _locale = Language::English;
    TranslationMap _translations;
};

/// Translates a text of the code.
[[gnu::format_arg(1)]] const char* _(const char* text);

}  // namespace game
