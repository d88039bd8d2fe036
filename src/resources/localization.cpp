/*
 * Keeps the chosen language and a map from source text to translation, which the lookup function
 * consults for each text. The order is init(), then loadAndParseMo(), then lookups: the language
 * picks the catalogue file, and before a load each text comes back untranslated.
 */
#include "resources/localization.h"

#include "kavrel/text/fmt.h"
#include "resources/file.h"
#include "runtime/damaged_asset.h"
#include "runtime/singleton.h"

namespace game {

LocalizationManager& LocalizationManager::getInstance() {
    return runtime::Singleton<LocalizationManager>::get();
}

void LocalizationManager::destroyInstance() {
    runtime::Singleton<LocalizationManager>::destroy();
}

void LocalizationManager::init(Language language) {
    _locale = language == Language::Russian ? Language::Russian : Language::English;
}

const char* LocalizationManager::getLocaleShortString() const {
    return _locale == Language::Russian ? "ru" : "en";
}

void LocalizationManager::loadAndParseMo() {
    const File file(fmt("i18n/%s.mo", getLocaleShortString()));
    std::string bytes;
    // Without a catalogue the texts show as they are written; one that is there is the game's own.
    if (file.read(bytes) != kFileOk) return;
    const MoParser catalogue(std::move(bytes));
    // This check comes before the map is replaced, so damage is reported while the earlier
    // translations are still in place.
    if (!catalogue.getDamage().empty()) runtime::stopOnDamagedAsset(file.getPath(), catalogue.getDamage());
    _translations = catalogue.getTranslationMap();
}

const char* LocalizationManager::getText(const char* text) const {
    const auto found = _translations.find(std::string_view(text));
    // On a miss the caller's own pointer is returned, so it lives only as long as the argument.
    return found != _translations.end() ? found->second.c_str() : text;
}

const char* _(const char* text) {
    return LocalizationManager::getInstance().getText(text);
}

}  // namespace game
