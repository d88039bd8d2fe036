/*
 * Lays out the trophies of the chapters in a grid on a single page. initWindow takes a sample cell
 * and a scroll area from the layout and hands the pager a function that builds the page. makePage
 * clones the sample once per trophy, and fillCell shows the clone as won or not by what the player
 * holds. If either layout part is missing, the window still opens, without a grid.
 */
#include "windows/shop/rewards_wnd.h"

#include <cmath>

#include "display/node_utils.h"
#include "kavrel/log.h"
#include "meta/game_helpers.h"
#include "records/economy/chapters.h"
#include "resources/localization.h"
#include "windows/shop/goods.h"

namespace game {

using engine::Node;

namespace {

constexpr float kColumns = 3;
constexpr float kRows = 2;

/// In the order of the chapters.
std::vector<const ProtoStock*> allTrophies() {
    const ConfigManager& configs = ConfigManager::getInstance();
    std::vector<const ProtoStock*> trophies;
    for (const ConfigId chapterId : configs.require<ConfChapters>("@config/chapters").chapters) {
        const auto* chapter = configs.expect<ConfChapter>(chapterId);
        if (!chapter) continue;
        // An id of zero means that the chapter has no trophy. Such a chapter is logged and
        // skipped, so it leaves no gap in the grid.
        const ConfigId id = GameHelpers::getBossTrophy(*chapter);
        if (id == 0) {
            KAVREL_ERROR("Chapter '%s' has no trophy", chapter->strid.c_str());
        } else if (const ProtoStock* trophy = expectStock(id)) {
            trophies.push_back(trophy);
        }
    }
    return trophies;
}

}  // namespace

bool RewardsWnd::initWindow() {
    addCloseButton();
    setText("txt_title", _("ТРОФЕИ"));
    auto* sampleCell = expect<EntityNode>("item1");
    Node* area = expect("scroll_area");
    if (sampleCell && area) {
        const engine::Size areaSize = NodeUtils::getBoundingBoxWithChilds(area).size;
        // It refers to the sample and to areaSize, a local of this block, so it must not be called
        // after the block ends.
        const auto onlyPage = [&](Pager*, unsigned) { return makePage(*sampleCell, areaSize); };
        getContent()->addChild(addPager(area, onlyPage, 1));
        sampleCell->setVisible(false);
    }
    swallowTouches();
    return true;
}

engine::Layout* RewardsWnd::makePage(EntityNode& sampleCell, engine::Size area) {
    const engine::Size cellSize = NodeUtils::getBoundingBoxWithChilds(&sampleCell).size;
    auto* page = engine::make<engine::Layout>();
    page->setContentSize({kColumns * cellSize.width, kRows * cellSize.height});

    // Rounded down, so that three steps never exceed the width of the area; the wrap below relies
    // on this to fit a full row.
    const engine::Vec2 step{std::floor(area.width / kColumns), std::floor(area.height / kRows)};
    // Heights count from the bottom, so the first row starts at the top of the area and later rows
    // subtract a step.
    engine::Vec2 place{0, std::floor(area.height)};
    for (const ProtoStock* trophy : allTrophies()) {
        Node* cell = sampleCell.clone();
        cell->setPosition(0, 0);
        fillCell(cell, *trophy);

        auto* widget = engine::make<engine::Widget>();
        widget->setContentSize(cellSize);
        widget->setPosition(place);
        widget->addChild(cell);
        page->addChild(widget);

        place.x += step.x;
        // Wraps when another cell would cross the right edge. In an area 300 wide and 200 high the
        // steps are 100: cells go to x 0, 100 and 200, then 300 exceeds 200 and the next cell
        // starts at x 0, with y down from 200 to 100.
        if (place.x > area.width - step.x) place = {0, place.y - step.y};
    }
    return page;
}

void RewardsWnd::fillCell(Node* cell, const ProtoStock& trophy) {
    // Holding any amount counts as won. Otherwise the part "qs" stands in for the picture and the
    // name.
    const bool won = Game::getInstance().getStocks().amountOf(trophy.id) != 0;
    setPartVisible("icon2", won, cell);
    setPartVisible("txt_name", won, cell);
    setPartVisible("qs", !won, cell);
    if (!won) return;
    setImage("icon2", trophy.image, true, cell);
    setPlainText("txt_name", trophy.name.c_str(), cell);
}

}  // namespace game
