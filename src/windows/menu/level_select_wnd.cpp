/*
 * Builds the level map once and then keeps it in step with its pager. initWindow takes the
 * starting page from the game, has the pager filled through makePage, and adds the arrows and the
 * low bar. After that the pager leads: update copies its page to `currentPage` and to the game,
 * then sets the arrows, the directions that may be turned in and the star count from it. The pager
 * has to exist before the arrows are used or updates begin, as neither checks for it.
 */
#include "windows/menu/level_select_wnd.h"

#include <algorithm>

#include "display/node_utils.h"
#include "engine/app/platform.h"
#include "host/settings.h"
#include "kavrel/text/fmt.h"
#include "records/economy/chapters.h"
#include "resources/localization.h"
#include "services/analytics.h"
#include "windows/menu/chapter_arrow.h"
#include "windows/shop/shop_wnd.h"
#include "windows/story_wnd.h"

namespace game {

using engine::Node;
using engine::Platform;

namespace {

// Equals a full page of 20 levels with 3 stars each; it is shown for shorter chapters as well.
constexpr int kStarsPerChapter = 60;
constexpr float kArrowHitScale = 1.5f;
constexpr float kArrowGlobalZ = 10;
/// The pages fill the screen, so they go beneath the title and the bar.
constexpr int kPagesZOrder = -1;

void openStorePage() {
    const auto visit = [](const char* event, const char* link) {
        Analytics::logFlurryEvent(event, "glintrove", "1");
        engine::openLink(link);
    };
    switch (engine::targetPlatform()) {
        case Platform::Android: visit("openurl android", settings::kAndroidStorePage); break;
        case Platform::IPhone:
        case Platform::IPad: visit("openurl ios", settings::kIosStorePage); break;
        case Platform::Desktop: break;
    }
}

// Counts on the gifts being sorted by rising star numbers. With gifts at 10, 20 and 30 and 14
// stars, the next is the one at 20, and the text says 6. The text is empty without a chapter or
// gifts.
std::string nextGiftText(const ConfChapter* chapter) {
    if (!chapter || chapter->srewards.empty()) return {};
    const uint32_t stars = GameHelpers::getStars4Chapter(*chapter);
    // Also makes sure that the search below finds a gift, which is why its result is used without
    // a check.
    if (stars >= chapter->srewards.back().stars) return _("Все коробочки открыты");
    const auto next = std::ranges::find_if(chapter->srewards, [stars](const auto& gift) { return gift.stars > stars; });
    return fmt("%d %s", static_cast<int>(next->stars - stars), _("звезд до следующего подарка"));
}

}  // namespace

bool LevelSelectWnd::initWindow() {
    setText("txt_title", _("Выбор уровня"));
    // Has to be set before addPages, which scrolls to it.
    currentPage = Game::getInstance().getCurrentCrystal();
    fitToScreen();
    // Failing here comes before scheduleUpdate, so update never meets a null pager.
    if (!addPages()) return false;
    scheduleUpdate();
    swallowTouches();
    addArrows();
    // Both directions stay shut until the first update has looked at the neighbours.
    pager->nextEnabled = pager->prevEnabled = false;
    addLowBar();
    return true;
}

void LevelSelectWnd::fitToScreen() {
    Node* background = expect("epbgr");
    if (!background) return;
    // The background serves only as a measure: it is stretched, hidden, and its vertical scale
    // then moves the other node. At a scale of 1.2, a height of 100 becomes 120.
    NodeUtils::stretch(background, visibleSize());
    background->setVisible(false);
    if (Node* follower = expect("mbgr")) follower->setPositionY(follower->getPosition().y * background->getScaleY());
}

bool LevelSelectWnd::addPages() {
    const auto& chapters = ConfigManager::getInstance().require<ConfChapters>("@config/chapters").chapters;
    Node* placeholder = expect("levelsPage");
    const auto pageOf = [&](Pager*, unsigned index) { return makePage(chapters[index], index); };
    pager = addPager(placeholder, pageOf, static_cast<unsigned>(chapters.size()));
    if (!pager) return false;

    pager->setClippingEnabled(true);
    pager->scrollToPage(currentPage);
    // The pager joins the placeholder's parent, and the placeholder is hidden rather than removed.
    placeholder->getParent()->addChild(pager, kPagesZOrder);
    placeholder->setVisible(false);
    return true;
}

void LevelSelectWnd::addArrows() {
    const auto addArrow = [this](const char* name, Callback step) {
        auto* arrow = expect<EntityNode>(name);
        NodeUtils::setBtnTouchEvent(arrow, std::move(step), kArrowHitScale, true, true);
        if (arrow) arrow->setGlobalZOrder(kArrowGlobalZ);
        return arrow;
    };
    arrowLeft = addArrow("arrow_left", [this] {
        // The index is unsigned, so going back from page 0 would wrap round to a huge number.
        if (const size_t page = pager->getCurrentPageIndex(); page > 0) pager->scrollToPage(page - 1);
    });
    arrowRight = addArrow("arrow_right", [this] { pager->scrollToPage(pager->getCurrentPageIndex() + 1); });
}

void LevelSelectWnd::addLowBar() {
    // A desktop has no app store for this button to open.
    if (Node* store = addButton("low_bar/btn_games", "", openStorePage)) {
        store->setVisible(engine::targetPlatform() != Platform::Desktop);
    }
    addButton("low_bar/btn_shop", "", [this] { open(ShopWnd::create()); });
    addFlatButton("low_bar/safe", "", [this] { showNextGift(); });
}

void LevelSelectWnd::update(float) {
    currentPage = static_cast<uint32_t>(pager->getCurrentPageIndex());
    // Written on every frame, so the game already knows the page whenever the map is left.
    Game::getInstance().setCurrentCrystal(currentPage);
    updateArrows();
    updatePage();
}

// update overwrites the game's value with the pager's page, so after setting a new value call this
// before the next frame.
void LevelSelectWnd::syncCurrentCrystall() {
    pager->scrollToPage(Game::getInstance().getCurrentCrystal());
}

void LevelSelectWnd::updateArrows() {
    const Neighbour previous = currentPage > 0 ? neighbourOf(pageChapters[currentPage - 1]) : Neighbour::None;
    const Neighbour next =
        currentPage + 1 < pageChapters.size() ? neighbourOf(pageChapters[currentPage + 1]) : Neighbour::None;
    updateChapterArrow(arrowLeft, ArrowSide::Left, previous);
    updateChapterArrow(arrowRight, ArrowSide::Right, next);
    pager->prevEnabled = true;
    // Only a locked chapter bars the way forward; on the last page there is no neighbour, and
    // turning stays enabled.
    pager->nextEnabled = next != Neighbour::Locked;
}

void LevelSelectWnd::updatePage() {
    const ConfChapter* chapter = shownChapter();
    setText("low_bar/txt_ss", fmt("%u/%d", chapter ? GameHelpers::getStars4Chapter(*chapter) : 0, kStarsPerChapter));
}

const ConfChapter* LevelSelectWnd::shownChapter() const {
    return currentPage < pageChapters.size() ? pageChapters[currentPage] : nullptr;
}

void LevelSelectWnd::showNextGift() {
    open(StoryWnd::create(ResourceRef::to(kLib, "GiftBoxSt"), _("Подарки"), nextGiftText(shownChapter()), false,
                          nullptr));
}

}  // namespace game
