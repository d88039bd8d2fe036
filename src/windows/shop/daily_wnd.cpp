/*
 * Fills up to three rows from the day's quests, hiding the rows that are left over. describeTask()
 * writes the row's text and returns the action for an open quest; fillRow() then keeps or replaces
 * that action according to the quest's status. From there a tap leads to play(), to claim(), or
 * just closes the window.
 */
#include "windows/shop/daily_wnd.h"

#include <algorithm>

#include "kavrel/log.h"
#include "kavrel/text/fmt.h"
#include "meta/conditions.h"
#include "meta/game_helpers.h"
#include "records/board/level.h"
#include "records/economy/chapters.h"
#include "resources/localization.h"
#include "services/analytics.h"
#include "windows/shop/goods.h"
#include "windows/shop/shop_lives_wnd.h"

namespace game {

using engine::Node;

namespace {

constexpr size_t kRows = 3;

void markQuestsSeen() {
    Stocks& stocks = Game::getInstance().getStocks();
    stocks.economicsSpend(stocks.amount_make(stocks.find_or_create(kDailyIndicator)));
}

/// From 1. The boss, which the list does not hold, comes after the last.
int numberInChapter(const ConfLevel& level, const ConfChapter& chapter) {
    // With ten levels the first gives 0 + 1 = 1; for the boss, find returns the end, which gives
    // 10 + 1 = 11.
    return static_cast<int>(std::ranges::find(chapter.levels, level.id) - chapter.levels.begin()) + 1;
}

}  // namespace

bool DailyWnd::initWindow() {
    addCloseButton();
    markQuestsSeen();
    setPlainText("txt_title", _("ДНЕВНОЕ ЗАДАНИЕ"));
    const auto quests = Game::getInstance().getDailyQuestsManager().getQuests();
    for (size_t index = 0; index < kRows; ++index) {
        const bool used = index < quests.size();
        // Rows are named from 1. With two quests, "item3" is hidden and not filled.
        Node* row = setPartVisible(fmt("item%zu", index + 1), used);
        if (row && used) fillRow(row, quests[index]);
    }
    swallowTouches();
    return true;
}

void DailyWnd::fillRow(Node* row, const DataDailyQuests& quest) {
    setText("txt_amount", fmt("+%d", static_cast<int>(quest.reward_value)), false, row);
    if (const ProtoStock* reward = expectStock(quest.reward_proto_id)) setImage("icon", reward->image, true, row);

    Callback onTap = describeTask(row, quest);
    std::string caption;
    if (quest.status == kQuestOpen) {
        setPartVisible("check", false, row);
        // Only a level quest gets a caption while open; for other types it stays empty.
        if (quest.type == EnumTypeDailyTask::WinLevel) caption = _("ИГРАТЬ");
    } else if (quest.status == kQuestDone) {
        setPartVisible("check", false, row);
        caption = _("ЗАБРАТЬ");
        // Captures the id by value, because the tap comes after the quest reference has gone out
        // of use.
        onTap = [this, row, id = quest.id] { claim(row, id); };
    } else if (quest.status == kQuestClaimed) {
        showClaimed(row);
    }
    addButton("btn_get", caption, std::move(onTap), 1, true, row);
}

WindowCore::Callback DailyWnd::describeTask(Node* row, const DataDailyQuests& quest) {
    const auto justClose = [this] { onClose(); };
    // Other quest types keep the row's texts from the layout, and their button only closes the
    // window. A level or chapter that cannot be found ends the same way.
    if (quest.type != EnumTypeDailyTask::WinLevel) return justClose;

    setText("txt_name", _("Пройдите уровень"), false, row);
    const auto* level = ConfigManager::getInstance().expect<ConfLevel>(quest.goal);
    if (!level) return justClose;
    const ConfChapter* chapter = GameHelpers::find_chapter(*level);
    if (!chapter) {
        KAVREL_ERROR("Level '%s' of a daily quest is in no chapter", level->strid.c_str());
        return justClose;
    }
    setText("txt_description", fmt("%s: %s %d", chapter->name.c_str(), _("уровень"), numberInChapter(*level, *chapter)),
            false, row);
    // The handler keeps pointers to the configuration records, so these must stay loaded while the
    // window is open.
    return [this, level, chapter] { play(*level, *chapter); };
}

void DailyWnd::showClaimed(Node* row) {
    setPartVisible("btn_get", false, row);
    setPartVisible("check", true, row);
}

void DailyWnd::play(const ConfLevel& level, const ConfChapter& chapter) {
    // While the chapter is locked a tap does nothing, and the window stays open.
    if (!Conditions::check(chapter.open_condition)) return;
    onClose();
    // The event is logged only if the level starts; otherwise the window for buying lives opens in
    // the main menu.
    if (GameHelpers::startLevel(level, &chapter, /*free=*/false, /*fromDailyQuests=*/true)) {
        Analytics::logFlurryEvent("daily quest", "complete level", Analytics::id2str(level.id));
    } else {
        openInMainMenu(ShopLivesWnd::create());
    }
}

void DailyWnd::claim(Node* row, uint32_t quest) {
    Game::getInstance().getDailyQuestsManager().applyReward(quest);
    // Changes just this row, so the window stays open for the other quests.
    showClaimed(row);
}

}  // namespace game
