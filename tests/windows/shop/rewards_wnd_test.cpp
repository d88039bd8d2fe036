/*
 * Checks the trophy cabinet, which shows one cell for each usable chapter: a question mark until
 * the boss trophy is held, then its picture and name. Cells are found by walking the node tree of
 * the opened window, so config and stock have to be prepared before openCabinet is called.
 */
#include "windows/shop/rewards_wnd.h"

#include "meta/game_helpers.h"
#include "support/engine/descendants.h"
#include "support/resources/configs.h"
#include "support/windows/shop_test.h"

namespace game {
namespace {

using testing::SizeIs;

class Trophies : public support::ShopTest {
protected:
    /// The cells that show, in the order in which they were added.
    std::vector<EntityNode*> openCabinet() {
        auto cells = support::descendantsOf<EntityNode>(*show(RewardsWnd::create()));
        // A cell is recognised by having a direct child named qs. That child remains in a won
        // cell, merely hidden, so won cells are counted too.
        std::erase_if(cells, [](EntityNode* node) { return !node->isVisibleInTree() || !node->getChildByName("qs"); });
        return cells;
    }

    std::vector<ConfigId>& chapters = support::editConfig<ConfChapters>("@config/chapters").chapters;
};

TEST_F(Trophies, OnlyAWonTrophyShowsItsPictureAndName) {
    // The trophy of the second chapter, so the first cell must stay unwon and the second one
    // change.
    const ConfigId won = GameHelpers::getBossTrophy(*GameHelpers::getChapters().at(1));
    hold(won, 1);
    const auto cells = openCabinet();
    EXPECT_TRUE(cells.at(0)->findChildByName("qs")->isVisible());
    EXPECT_FALSE(cells.at(0)->findChildByName("icon2")->isVisible());
    EXPECT_FALSE(cells.at(1)->findChildByName("qs")->isVisible());
    EXPECT_TRUE(pictures(*cells.at(1)->findChildByName("icon2"), won));
    EXPECT_EQ(dynamic_cast<engine::Label&>(*cells.at(1)->findChildByName("txt_name")).getString(),
              support::editConfig<ProtoStock>(won).name.c_str());
}

TEST_F(Trophies, SixFillTheCabinetInTwoRowsAndBrokenChaptersLeaveNoGap) {
    // The id is copied first because assign must not be given a reference into the vector it
    // overwrites.
    chapters.assign(6, ConfigId{chapters.front()});
    // One id without a config and one chapter without a boss go in at index 1, so 8 entries must
    // still give 6 neighbouring cells.
    chapters.insert(chapters.begin() + 1, {configId("@nowhere"), support::addConfig<ConfChapter>("@bossless").id});
    const auto cells = openCabinet();
    ASSERT_THAT(cells, SizeIs(6));
    EXPECT_THAT(log.errors(), testing::Contains(testing::HasSubstr("@bossless")));

    const engine::Rect area = screenBox(node("scroll_area"));
    for (size_t index = 0; index < cells.size(); ++index) {
        const engine::Rect cell = screenBox(*cells[index]);
        // Three columns and two rows, with y growing upwards. Index 4 gives column 1 and row 1:
        // one third of the width from the left, half the height below the top.
        EXPECT_NEAR(cell.minX(), area.minX() + area.size.width / 3 * static_cast<float>(index % 3), 1);
        EXPECT_NEAR(cell.maxY(), area.maxY() - area.size.height / 2 * static_cast<float>(index / 3), 1);
    }
}

}  // namespace
}  // namespace game
