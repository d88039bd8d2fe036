/*
 * Fills the configuration store from the packed bundle, then lists its levels chapter by chapter.
 * Loading must come first, since listLevels requires its records from that store. The entries
 * point at records and do not copy them, so the store must stay as it is while they are used.
 */
#include "playtest/campaign.h"

#include "kavrel/log.h"
#include "resources/config_bundle.h"
#include "resources/config_manager.h"
#include "resources/system.h"

namespace playtest {

using namespace game;

bool loadPackedConfig() {
    std::string bundle;
    if (System::getDefaultConfigsPath().read(bundle) != kFileOk) {
        return false;
    }
    ConfigManager::getInstance().endLoadFile(readConfigBundle(bundle));
    return true;
}

std::vector<Entry> listLevels() {
    ConfigManager& configs = ConfigManager::getInstance();
    std::vector<Entry> entries;
    const auto add = [&](const ConfChapter& chapter, ConfigId levelId, uint32_t number) {
        const auto& level = configs.require<ConfLevel>(levelId);
        KAVREL_ASSERT_EX(!level.stages.empty(), "Level '%s' has no stage", level.strid.c_str());
        entries.push_back({&chapter, &level, number});
    };
    uint32_t number = 0;
    for (ConfigId chapterId : configs.require<ConfChapters>("@config/chapters").chapters) {
        const auto& chapter = configs.require<ConfChapter>(chapterId);
        for (ConfigId levelId : chapter.levels) {
            // Numbers run on across chapters: after a first chapter of 10 levels, the second
            // starts at 11. Boss levels do not advance the count.
            add(chapter, levelId, ++number);
        }
        add(chapter, chapter.boss_level, 0);
    }
    return entries;
}

}  // namespace playtest
