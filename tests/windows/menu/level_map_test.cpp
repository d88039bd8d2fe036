/*
 * Opens the map where the player picks a level, with one page for each chapter, and checks what
 * the slots show and how pages turn. The fixture swaps the configured chapters for three short
 * ones, the last locked behind an item. Tests arrange wins, lives and conditions, call openOn, and
 * then read slots back as short strings or tap and swipe. The page being viewed is read from the
 * state's current crystal, and started levels from the navigator. The helpers that look into a
 * page use the map opened last, so openOn has to come first.
 */
#include "engine/app/platform.h"
#include "host/settings.h"
#include "support/windows/window_test.h"
#include "windows/menu/level_select_wnd.h"

namespace {

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr ConfigId kKey = kMaterial;

/// Three short chapters; the last is locked until the player holds kKey.
class LevelMap : public support::WindowTest {
protected:
    LevelMap() {
        // Empties the configured list before the short chapters are added, so that they become
        // pages 0, 1 and 2.
        chapterIds().clear();
        first = &support::addChapter("@first", 4);
        second = &support::addChapter("@second", 2);
        third = &support::addChapter("@third", 5);
        third->open_condition.token = kKey;
        hold(kLife, 2);
    }

    // Returns the live list, so tests can empty it or swap an entry before the map is created.
    static std::vector<ConfigId>& chapterIds() {
        return support::editConfig<ConfChapters>("@config/chapters").chapters;
    }
    // Levels are numbered from 1, so the number must lie within 1 to 4 here.
    const ConfLevel& level(int number) { return *GameHelpers::getLevels(*first)[number - 1]; }

    void openOn(uint32_t page) {
        // The map reads its starting page from the state, so this has to be set before the window
        // is created.
        state().setCurrentCrystal(page);
        map = show(LevelSelectWnd::create(nullptr));
    }

    // Looks for the path under the first child of the given page in each pager of the map, and
    // skips pagers that lack it. It throws rather than return null, so callers can use the
    // reference directly; a page number out of range throws as well.
    engine::Node& part(size_t page, std::string_view path) {
        for (engine::Node* child : map->getContent()->getChildren()) {
            auto* pager = dynamic_cast<Pager*>(child);
            if (!pager) continue;
            if (auto* found = map->expect(path, pager->getPages().at(page)->getChildren().front())) return *found;
        }
        throw std::runtime_error("The page has no " + std::string(path));
    }

    /// Each slot that shows, as "number look stars", with a "~" if it pulses.
    std::vector<std::string> slots(size_t page) {
        std::vector<std::string> described;
        // A page has 20 slots whatever its chapter holds; those that don't show are left out, so a
        // chapter of four levels gives four strings.
        for (int k = 1; k <= 20; ++k) {
            const std::string slot = "lvl" + std::to_string(k) + "/";
            auto& number = dynamic_cast<engine::Label&>(part(page, slot + "txt_title"));
            if (!number.isVisibleInTree()) continue;
            std::string line = number.getString() + " ";
            for (const char* look : {"passed", "current", "blocked"}) {
                // Looks are appended without choosing one, so a slot showing two at once would
                // read "1 passedcurrent" and fail the comparison.
                if (part(page, slot + look).isVisible()) line += look;
            }
            for (const char* star : {"star1/fill", "star2/fill", "star3/fill"}) {
                if (part(page, slot + star).isVisible()) line += '*';
            }
            described.push_back(number.getNumberOfRunningActions() > 0 ? line + '~' : line);
        }
        return described;
    }

    void swipe(float fromX, float toX) {
        // Dragging from right to left, as from 600 to 100, asks for the next page; the other way
        // asks for the previous one.
        stage.drag({fromX, 400}, {toX, 400});
        settle();
    }

    std::string giftText() {
        // Opens the box's message, reads it and closes it again, so the helper can be called
        // repeatedly on one map.
        tap("safe");
        settle();
        const std::string shown = text("txt_description");
        tap("btn_ok");
        settle();
        return shown;
    }

    ConfChapter *first, *second, *third;
    LevelSelectWnd* map = nullptr;
};

TEST_F(LevelMap, ShowsWhatIsPassedSkippedCurrentAndBlocked) {
    win(level(1), 2);
    // A skipped level looks blocked but pulses and can still be played, while the level after it
    // becomes the current one.
    state().getLimits().inc({LimitKind::SkippedLevel, level(2).id});
    // A win in the locked chapter: its star stays visible, but the slot still looks blocked.
    win(*GameHelpers::getLevels(*third)[0], 1);
    openOn(0);
    EXPECT_THAT(slots(0), ElementsAre("1 passed**", "2 blocked~", "3 current~", "4 blocked"));
    // Numbers go on by 20 for each page, not by the levels a chapter has, so the second page
    // starts at 21.
    EXPECT_THAT(slots(1), ElementsAre("21 current~", "22 blocked"));
    EXPECT_THAT(slots(2), ElementsAre("41 blocked*", "42 blocked", "43 blocked", "44 blocked", "45 blocked"));
    EXPECT_EQ(text("txt_ss"), "2/60");

    tap(part(0, "lvl4"));
    EXPECT_THAT(navigator.levels, IsEmpty());
    tap(part(0, "lvl2"));
    ASSERT_THAT(navigator.levels, SizeIs(1));
    EXPECT_EQ(navigator.levels[0].level, &level(2));
    EXPECT_EQ(navigator.levels[0].chapter, first);
    EXPECT_EQ(held(kLife), 1u);
}

TEST_F(LevelMap, NoTwoSlotsAnswerTheSameTouch) {
    chapterIds().clear();
    // One level more than the 20 slots; the map opens all the same and reports the surplus in the
    // log.
    support::addChapter("@full", 21);
    openOn(0);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("no room for 1 of its levels")));
    const auto box = [this](int k) { return screenBox(part(0, "lvl" + std::to_string(k))); };
    for (int a = 1; a <= 20; ++a) {
        for (int b = 1; b < a; ++b) {
            // Two boxes are apart if their union is at least as wide as both widths together, or
            // as tall as both heights. For widths of 50 at x = 0 and x = 60 the union is 110,
            // which passes; at x = 30 it is 80, an overlap unless the heights keep them apart.
            const engine::Size both = box(a).united(box(b)).size;
            EXPECT_TRUE(both.width >= box(a).size.width + box(b).size.width ||
                        both.height >= box(a).size.height + box(b).size.height)
                << a << " and " << b;
        }
    }
}

TEST_F(LevelMap, WithoutALifeATapOpensTheLivesShop) {
    hold(kLife, 0);
    openOn(0);
    tap(part(0, "lvl1"));
    EXPECT_THAT(navigator.levels, IsEmpty());
    EXPECT_THAT(openWindows(), ElementsAre("LevelSelectWindow", HasSubstr("Lives")));
}

TEST_F(LevelMap, ALockedChapterStopsArrowAndDragUntilItOpens) {
    openOn(0);
    EXPECT_FALSE(isShown("arrow_left"));
    // Compared at the end: turning pages must not write a save.
    const int savesBefore = saves();
    swipe(600, 100);
    EXPECT_EQ(state().getCurrentCrystal(), 1u);

    // The same swipe that reached page 1 is now refused, since page 2 is locked; so is the arrow,
    // which also stands still.
    swipe(600, 100);
    tap("arrow_right");
    settle();
    EXPECT_EQ(state().getCurrentCrystal(), 1u);
    EXPECT_EQ(node("arrow_right").getNumberOfRunningActions(), 0);

    // The open map notices the key on its next step and starts the arrow moving, without being
    // opened again.
    hold(kKey, 1);
    stage.step();
    EXPECT_EQ(node("arrow_right").getNumberOfRunningActions(), 1);
    tap("arrow_right");
    settle();
    EXPECT_EQ(state().getCurrentCrystal(), 2u);
    EXPECT_FALSE(isShown("arrow_right"));
    EXPECT_EQ(saves(), savesBefore);
}

TEST_F(LevelMap, DraggingBackIsNeverBlocked) {
    // Closes the first chapter, to show that a lock holds back only those going forward.
    first->open_condition.under_construction = 1;
    openOn(1);
    tap("arrow_left");
    settle();
    EXPECT_EQ(state().getCurrentCrystal(), 1u);
    swipe(100, 600);
    EXPECT_EQ(state().getCurrentCrystal(), 0u);
}

TEST_F(LevelMap, ADragThatStartsOnALevelTurnsThePageAndStartsNothing) {
    openOn(1);
    // Taken before the drag, because the slot moves along with its page.
    const engine::Vec2 start = screenBox(part(1, "lvl1")).center();
    stage.drag(start, start + engine::Vec2{350, 0});
    stage.step();
    tap(part(1, "lvl1"));  // Still in view, on a page that is no longer the current one.
    EXPECT_EQ(state().getCurrentCrystal(), 0u);
    EXPECT_THAT(navigator.levels, IsEmpty());
}

TEST_F(LevelMap, AChapterWithoutARecordIsAnEmptyLockedPage) {
    // The id stays in the list but leads to no chapter record. Its page can be opened and left,
    // yet the way back to it is locked.
    chapterIds()[1] = configId("@nowhere");
    openOn(1);
    EXPECT_THAT(slots(1), IsEmpty());
    EXPECT_EQ(text("txt_ss"), "0/60");
    EXPECT_EQ(giftText(), "");
    swipe(100, 600);
    swipe(600, 100);
    EXPECT_EQ(state().getCurrentCrystal(), 0u);
}

TEST_F(LevelMap, AStoredPagePastTheLastBecomesTheFirstEvenWithoutChapters) {
    chapterIds().clear();
    // Page 7 does not exist, and with no chapters at all neither does page 0; the stored number
    // still has to fall back to 0.
    openOn(7);
    EXPECT_EQ(state().getCurrentCrystal(), 0u);
    EXPECT_FALSE(isShown("arrow_right"));
}

TEST_F(LevelMap, TheGiftBoxCountsDownToTheLastThreshold) {
    openOn(0);
    EXPECT_EQ(giftText(), "");
    for (const uint32_t stars : {3, 6}) first->srewards.emplace_back().stars = stars;
    // Three stars and two more make 5, one short of the last threshold of 6. The next win reaches
    // 6, and further stars change nothing.
    win(level(1), 3);
    win(level(2), 2);
    EXPECT_THAT(giftText(), StartsWith("1 "));
    win(level(3), 1);
    EXPECT_EQ(giftText(), "All boxes are open");
    win(level(4), 1);
    EXPECT_EQ(giftText(), "All boxes are open");
    // The player has 7 stars, fewer than 50, but the last threshold is still 6.
    first->srewards.front().stars = 50;
    EXPECT_EQ(giftText(), "All boxes are open") << "the last threshold decides, whatever comes before it";
}

TEST_F(LevelMap, TheStoreButtonOpensThePlatformsStore) {
    engine::setTargetPlatform(engine::Platform::Android);
    openOn(0);
    tap("btn_games");
    // Switched while the map is open: the store is chosen at the tap, not when the window is
    // created.
    engine::setTargetPlatform(engine::Platform::IPad);
    tap("btn_games");
    EXPECT_THAT(stage.openedLinks(), ElementsAre(settings::kAndroidStorePage, settings::kIosStorePage));
    EXPECT_THAT(host.events(), ElementsAre("openurl android, glintrove, 1", "openurl ios, glintrove, 1"));
}

}  // namespace
