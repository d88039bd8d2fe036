// The configurations that analytics events can name.
#include <map>
#include <sstream>

#include "kavrel/text/fmt.h"
#include "resources/config_manager.h"
#include "services/analytics.h"

namespace game {
namespace {

using Names = std::map<uint32_t, std::string>;

// Chapters and levels both count from 1. A chapter adds three names of its own and one for each
// level, so the chapters give 11 * (3 + 20) = 253 names.
constexpr int kChapters = 11;
constexpr int kLevelsPerChapter = 20;

struct Folder {
    const char* name;
    const char* entries;  ///< Separated by blanks.
};

// An entry is joined to its folder with a slash, so "bomb" under "power" becomes "power/bomb".
// Neighbouring literals are glued together by the language, so each one that is followed by
// another must end in a blank, or the last name of one line and the first of the next would merge.
constexpr Folder kFolders[] = {
    {"boosters",
     "booster_add_moves booster_crab_pack3 booster_glove booster_hammer booster_hammer_hand booster_hammer_pack3 "
     "booster_hammer_pack5 booster_hammer_spear booster_hand_snake booster_hand_pack5 booster_loupe "
     "booster_loupe_pack5 booster_rocket_pack3 booster_snake_pack3 booster_spear_snake booster_blaster_pack5 "
     "booster_blaster hammer_gloves_pack loupe_gloves_pack blaster_gloves_pack"},
    {"chip",
     "black blue bottom broken_heartL broken_heartR chain chain2 chain3 cleaning_cell dirty_black dirty_blue "
     "dirty_green dirty_purple dirty_random dirty_red dirty_white dirty_yellow egg empty fake green grow1 grow2 "
     "grow3 heart_full hole ice1 ice2 lifebuoy monkey2 monkey3 monkey4 multicolor oil pearl pirate1 pirate2 "
     "pirate3 pirate4 portal_entrance portal_exit purple random red ring safe snow snow_generator wall1 wall2 "
     "weed1 weed2 white wti1 wti2 yellow"},
    {"config",
     "assets billing chapters daily_bonus daily_quests debug firebase_default initial limits rule skippable_levels "
     "special_swap text unicode_table"},
    {"power",
     "bomb cross dirty empty_bomb h-bold_line h-line mega_bomb multicolor multicolor_bomb multicolor_h-line "
     "multicolor_line multicolor_multicolor multicolor_random multicolor_v-line v-bold_line v-line wti_pow"},
    {"resource",
     "boss_unlock energy energy_max gold gold_bonus gold_real initial initial_more_energy life life_max life_unlim "
     "mask material painting hat money necklace scroll venus"},
    {"generator", "default full"},
    {"indicators", "daily"},
    {"notifications", "daily energy_full"},
    {"particle", "chip_dead"},
    {"shop", "lives main"},
    {"chapters/stages/tests", "level_04"},
};

// The id is taken from the name with its "@", while the stored text goes without it. If two names
// gave the same id, emplace would keep the first.
void add(Names& names, const std::string& name) {
    names.emplace(configId("@" + name), name);
}

// Chapter 3 gives "chapters/chapter003" and "ctokens/token_chapter3", and its level 7 gives
// "chapters/stages/chapter003/level_07". Chapters are padded to three digits in the paths but not
// in the token names.
void addChapter(Names& names, int chapter) {
    add(names, fmt("chapters/chapter%03d", chapter));
    add(names, fmt("ctokens/token_chapter%d", chapter));
    add(names, fmt("ctokens/token_reward_ch%d", chapter));
    for (int level = 1; level <= kLevelsPerChapter; ++level) {
        add(names, fmt("chapters/stages/chapter%03d/level_%02d", chapter, level));
    }
}

Names allNames() {
    Names names;
    for (int chapter = 1; chapter <= kChapters; ++chapter) addChapter(names, chapter);
    for (const Folder& folder : kFolders) {
        std::istringstream entries(folder.entries);
        // The brackets make "/" + entry a std::string first; without them two plain character
        // pointers would be added, which does not compile.
        for (std::string entry; entries >> entry;) add(names, folder.name + ("/" + entry));
    }
    return names;
}

}  // namespace

// The table is built on the first call and kept for the rest of the run. Only names listed above
// can be found, so a new configuration has to be added there before analytics can name it.
std::string Analytics::id2str(uint32_t id) {
    static const Names ids = allNames();
    const auto found = ids.find(id);
    return found == ids.end() ? std::string() : found->second;
}

}  // namespace game
