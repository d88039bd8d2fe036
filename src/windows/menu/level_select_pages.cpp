// The pages of the level map and their level buttons.
#include "display/assets/asset_factory.h"
#include "display/node_utils.h"
#include "engine/actions/actions.h"
#include "kavrel/log.h"
#include "kavrel/text/fmt.h"
#include "records/board/level.h"
#include "records/economy/chapters.h"
#include "windows/menu/chapter_arrow.h"
#include "windows/menu/level_select_wnd.h"
#include "windows/shop/shop_lives_wnd.h"

namespace game {

using namespace engine::actions;
using engine::Node;
using engine::Vec2;

namespace {

constexpr size_t kStarsPerLevel = 3;
constexpr float kNumberOutlineWidth = 5;
constexpr float kPulseScale = 0.95f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseEasingRate = 2;

struct SlotLook {
    const char* path;
    engine::Rgba textColor;
    engine::Rgba outlineColor;
};

constexpr SlotLook kPassed{"btn/passed", {255, 255, 255, 255}, {215, 141, 23, 255}};
constexpr SlotLook kCurrent{"btn/current", {246, 6, 0, 255}, {255, 255, 255, 255}};
constexpr SlotLook kBlocked{"btn/blocked", {74, 44, 20, 255}, {255, 255, 255, 255}};

// The order decides: a closed level or chapter looks blocked whatever else holds, and a current
// level looks current even if it was skipped. A skipped level looks blocked but can still be
// played. The result refers to one of the three constants, which fillSlot compares by address.
const SlotLook& lookOf(const LevelInfo& level, bool chapterOpen, bool skipped) {
    if (!level.opened || !chapterOpen) return kBlocked;
    if (level.current) return kCurrent;
    return skipped ? kBlocked : kPassed;
}

std::string slotPath(size_t slot) {
    return fmt("lvl%zu", slot);
}

// Each round takes 0.6 s and ends on the place and scale found at the call, so the pulse doesn't
// creep. Only the way there is eased.
void pulse(Node& node, float scale, Vec2 shift) {
    const auto thereAndBack = [](engine::Action there, engine::Action back) {
        return sequence(ease(easing::rateInOut(kPulseEasingRate), std::move(there)), std::move(back));
    };
    const Vec2 place = node.getPosition();
    node.runAction(
        repeatForever(spawn(thereAndBack(scaleTo(kPulseSeconds, kPulseScale * scale), scaleTo(kPulseSeconds, scale)),
                            thereAndBack(moveTo(kPulseSeconds, place + shift), moveTo(kPulseSeconds, place)))));
}

}  // namespace

engine::Layout* LevelSelectWnd::makePage(ConfigId chapterId, unsigned index) {
    auto* layout = engine::make<engine::Layout>();
    const auto* chapter = ConfigManager::getInstance().expect<ConfChapter>(chapterId);
    // Stored even if null and before the picture can fail, so that an index in the list stays a
    // page number. This counts on the pages being made in order.
    pageChapters.push_back(chapter);

    EntityNode* page = AssetFactory::create(kLib, "LevelsPage");
    // An empty layout still takes the page's place, so the later pages keep their numbers.
    if (!page) return layout;
    const engine::Size size = NodeUtils::getBoundingBoxWithChilds(page).size;
    // The page hangs from its top left corner, so it is raised by its height to fill the layout.
    page->setPosition(0, size.height);
    showScenery(page, chapter, index);
    fillPage(page, chapter, index);

    layout->setContentSize(size);
    layout->setTouchEnabled(true);
    layout->scheduleUpdate();
    layout->addChild(page);
    return layout;
}

// The page holds several landscapes, which the chapters take in turn.
void LevelSelectWnd::showScenery(EntityNode* page, const ConfChapter* chapter, unsigned index) {
    if (const Node* scenery = expect("scenery", page)) {
        const auto& landscapes = scenery->getChildren();
        // With 3 landscapes, page 4 shows landscape 1. Without any, the loop never runs and the
        // remainder by zero isn't taken.
        for (size_t i = 0; i < landscapes.size(); ++i) landscapes[i]->setVisible(i == index % landscapes.size());
    }
    setPlainText("txt_chapter", chapter ? chapter->name : "", page);
}

void LevelSelectWnd::fillPage(EntityNode* page, const ConfChapter* chapter, unsigned index) {
    ChapterInfo levels;
    // Without a record the list stays empty, which hides every slot below.
    if (chapter) GameHelpers::getChapterInfo(*chapter, levels);
    // A chapter of 23 levels logs 3 here, and those last 3 get no button.
    if (levels.size() > kLevelsPerPage) {
        KAVREL_ERROR("Page %u of the map has no room for %zu of its levels", index, levels.size() - kLevelsPerPage);
    }

    const bool chapterOpen = isChapterOpen(chapter);
    // Slots count from 1 and levels from 0, hence the k - 1 below.
    for (size_t k = 1; k <= kLevelsPerPage; ++k) {
        const bool used = k <= levels.size();
        Node* slot = setPartVisible(slotPath(k), used, page);
        if (!slot || !used) continue;

        const LevelInfo& level = levels[k - 1];
        // Numbers run on across the chapters: slot 5 of page 2 shows 20 * 2 + 5 = 45.
        fillSlot(slot, level, chapterOpen, size_t{kLevelsPerPage} * index + k);
        if (level.opened && chapterOpen) {
            // The touch is not swallowed, so that a drag that starts on a button still turns the page.
            const auto play = [this, id = level.id, chapter, index] { playLevel(id, chapter, index); };
            addButton(slotPath(k), "", play, 1, false, page, false);
        }
    }
}

void LevelSelectWnd::fillSlot(Node* slot, const LevelInfo& level, bool chapterOpen, size_t number) {
    // With 2 stars, the first two fills show and the third is hidden.
    for (size_t star = 1; star <= kStarsPerLevel; ++star) {
        setPartVisible(fmt("star%zu/fill", star), star <= level.stars, slot);
    }

    const auto* conf = ConfigManager::getInstance().find<ConfLevel>(level.id);
    // A level that has no record counts as not skipped.
    const bool skipped = conf && Game::getInstance().isLevelSkipped(*conf);
    const SlotLook& look = lookOf(level, chapterOpen, skipped);
    for (const SlotLook* each : {&kPassed, &kCurrent, &kBlocked}) setPartVisible(each->path, each == &look, slot);

    engine::Label* label = setPlainText("btn/txt_title", fmt("%zu", number), slot);
    if (!label) return;
    label->disableEffects();
    label->setTextColor(look.textColor);
    label->enableOutline(look.outlineColor, kNumberOutlineWidth);
    // A skipped level pulses too, in whichever look it was given.
    if (&look == &kCurrent || skipped) vibrate_block(findChildByPath<EntityNode>(look.path, slot), label);
}

void LevelSelectWnd::playLevel(ConfigId levelId, const ConfChapter* chapter, unsigned pageIndex) {
    // Neighbouring pages can be touched in the middle of a turn; only the page that update last
    // took from the pager may start a level.
    if (pageIndex != currentPage) return;
    const auto* level = ConfigManager::getInstance().expect<ConfLevel>(levelId);
    // A false from startLevel brings up the lives shop.
    if (level && !GameHelpers::startLevel(*level, chapter, false, false)) open(ShopLivesWnd::create());
}

// The label gets the button's scale and shift, not its own, so that the two move as one. The
// button's scale at the call becomes the scale it returns to, so call this while it is at rest.
void vibrate_block(EntityNode* node, engine::Label* label) {
    if (!node || !label) return;
    const float scale = node->getScale();
    const engine::Size size = NodeUtils::getBoundingBoxWithChilds(node).size;
    // The shift makes up for shrinking towards a corner.
    const Vec2 shift = Vec2{size.width, -size.height} * ((1 - kPulseScale * scale) / 2);
    // Ends an earlier pulse, which would otherwise run against the new one.
    node->stopAllActions();
    pulse(*node, scale, shift);
    pulse(*label, scale, shift);
}

bool is_bosslvl_completed(const ConfChapter* chapter) {
    return chapter && GameHelpers::isBossLevelPassed(*chapter);
}

}  // namespace game
