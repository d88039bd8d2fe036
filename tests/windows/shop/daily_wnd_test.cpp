/*
 * Checks the daily quest window by loading hand-made quests into the manager of the game state and
 * then tapping the rows. One button serves two purposes: on a finished quest it claims the reward,
 * on an open one it spends a life and starts the level. Results are read from the stock held, the
 * levels handed to the navigator and the logged events. Quests must be added before openQuests,
 * which loads them and shows the window.
 */
#include "windows/shop/daily_wnd.h"

#include "meta/game_helpers.h"
#include "support/windows/shop_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class DailyQuests : public support::ShopTest {
protected:
    // Row numbers follow the order of the calls, starting at item1. The returned reference points
    // into a vector, so use it before the next call, which may move the elements.
    DataDailyQuests& addQuest(uint32_t status, ConfigId level) {
        DataDailyQuests& quest = quests.emplace_back();
        quest.id = static_cast<uint32_t>(quests.size());
        quest.type = EnumTypeDailyTask::WinLevel;
        quest.reward_proto_id = kGold;
        quest.reward_value = 40;
        quest.goal = level;
        quest.status = status;
        return quest;
    }

    void openQuests() {
        state().getDailyQuestsManager().load(quests);
        show(DailyWnd::create());
    }

    DailyQuestsManager::Quests quests;
    // Declared before secondLevel, which is initialised from it.
    const ConfChapter& chapter = *GameHelpers::getChapters().at(0);
    const ConfigId secondLevel = chapter.levels.at(1);
};

TEST_F(DailyQuests, EachRowShowsItsTaskAndWhatCanBeDoneAboutIt) {
    addQuest(kQuestOpen, secondLevel);
    addQuest(kQuestDone, chapter.boss_level);
    addQuest(kQuestClaimed, secondLevel);
    hold(kDailyIndicator, 2);
    openQuests();

    // Opening the window clears the indicator of 2 without any tap.
    EXPECT_EQ(held(kDailyIndicator), 0u);
    EXPECT_EQ(text("item1/txt_amount"), "+40");
    EXPECT_TRUE(pictures(node("item1/icon"), kGold));
    EXPECT_EQ(text("item1/txt_description"), chapter.name + ": level 2");
    // The boss level is kept apart from the ordinary ones and is numbered after them: with 10
    // levels it would read level 11.
    EXPECT_EQ(text("item2/txt_description"), chapter.name + ": level " + std::to_string(chapter.levels.size() + 1));
    EXPECT_EQ(text("item1/btn_text"), _("ИГРАТЬ"));
    EXPECT_EQ(text("item2/btn_text"), _("ЗАБРАТЬ"));
    // A claimed quest swaps its button for the check mark, and the other two states show no mark.
    EXPECT_FALSE(isShown("item1/check") || isShown("item2/check") || isShown("item3/btn_get"));
    EXPECT_TRUE(isShown("item3/check"));
}

TEST_F(DailyQuests, AClaimPaysOnceAndStartsNoLevel) {
    addQuest(kQuestDone, secondLevel);
    openQuests();
    tap("item1/btn_get");
    // Tapped again before anything settles, so the claim itself must guard against paying twice:
    // 1000 + 40 makes 1040, not 1080.
    tap("item1/btn_get");
    settle();
    EXPECT_TRUE(isShown("item1/check"));
    EXPECT_THAT(navigator.levels, IsEmpty());
    restart();
    EXPECT_EQ(held(kGold), 1040u);
}

TEST_F(DailyQuests, PlayTakesOneLifeAndStartsTheLevelAsAQuest) {
    addQuest(kQuestOpen, secondLevel);
    openQuests();
    tap("item1/btn_get");
    // The second tap must neither start another level nor take another life, which leaves 1 of the
    // 2 held.
    tap("item1/btn_get");
    ASSERT_THAT(navigator.levels, SizeIs(1));
    EXPECT_EQ(navigator.levels[0].level->id, secondLevel);
    EXPECT_TRUE(navigator.levels[0].fromDailyQuests);
    EXPECT_EQ(held(kLife), 1u);
    EXPECT_THAT(host.events(), testing::Contains("daily quest, complete level, chapters/stages/chapter001/level_02"));
}

TEST_F(DailyQuests, ALockedChapterDoesNothingAndNoLifeOpensTheLivesShop) {
    // The goal lies in the second chapter, which is still locked for this player. Its row must
    // ignore the tap even before lives matter.
    addQuest(kQuestOpen, GameHelpers::getChapters().at(1)->levels.at(0));
    addQuest(kQuestOpen, secondLevel);
    hold(kLife, 0);
    openQuests();
    tap("item1/btn_get");
    settle();
    EXPECT_THAT(openWindows(), ElementsAre("DailyQuestWindow"));
    tap("item2/btn_get");
    settle();
    // The lives shop takes the place of the quest window instead of opening on top of it.
    EXPECT_THAT(openWindows(), ElementsAre("ShopLivesWindow"));
    EXPECT_THAT(host.events(), IsEmpty());
}

TEST_F(DailyQuests, ARowWithoutAQuestIsHiddenAndAQuestWithoutALevelOnlyCloses) {
    // Two ways to have no level: a goal of 0, and a quest type that does not lead to one.
    addQuest(kQuestOpen, 0);
    addQuest(kQuestOpen, secondLevel).type = EnumTypeDailyTask::Unused2;
    for (const std::string row : {"item1", "item2"}) {
        // Each tap closes the window, so it is opened afresh for the second row.
        openQuests();
        EXPECT_FALSE(isShown("item3"));
        EXPECT_EQ(text(row + "/txt_description"), "");
        tap(row + "/btn_get");
        settle();
        EXPECT_THAT(openWindows(), IsEmpty());
    }
    EXPECT_THAT(navigator.levels, IsEmpty());
}

}  // namespace
}  // namespace game
