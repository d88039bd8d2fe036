// The HUD as a whole: how it is built, its sliding panels, and its frame.
#include "board/rule.h"
#include "display/node_utils.h"
#include "engine/actions/actions.h"
#include "kavrel/text/fmt.h"
#include "records/board/level.h"
#include "resources/localization.h"
#include "windows/level/game_hud.h"
#include "windows/menu/settings_wnd.h"

namespace game {

using namespace engine::actions;

namespace {

constexpr float kSlideInSeconds = 0.6f;

}  // namespace

// Like show() and write(), takes null and does nothing, so callers can pass parts that the layout
// may lack.
void GameHud::lift(engine::Node* part, Depth depth) {
    if (part) part->setGlobalZOrder(static_cast<float>(depth));
}

void GameHud::show(engine::Node* part, bool visible) {
    if (part) part->setVisible(visible);
}

void GameHud::write(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

engine::Size GameHud::sizeOf(const engine::Node* part) {
    return NodeUtils::getBoundingBoxWithChilds(part).size;
}

void GameHud::assemble(engine::Node* content) {
    setContentSize(sizeOf(content));
    // Or what is lifted would show through the settings window.
    content->setDrawGroup(true);
    addContent(content);
}

bool GameHud::initWindow() {
    _topPanel = expect("top_panel");
    _bottomPanel = expect("bottom_panel");
    // Later methods dereference both panels and index the stages without checking, and rely on
    // this test.
    if (!_level || _level->stages.empty() || !_topPanel || !_bottomPanel) return false;

    // The content hangs down from the top of the screen, and the bottom panel stands on its foot.
    getContent()->setPositionY(visibleSize().height);
    // On a screen 1000 high the content sits at 1000 and the panel at -1000 inside it, which
    // brings the panel back to 0.
    _bottomPanel->setPositionY(-visibleSize().height);
    setPartVisible("grid", false);
    show(_topPanel->getChildByName("icon"), false);

    initBoosters();
    initScoreAndMoves();
    initGoals();
    fillGoals();
    addButton("top_panel/btn_settings", "", [this] { openSettings(); });
    _ownStack = StackNode::create();
    addChild(_ownStack);
    initHint();
    // Measured once and used for both hiding and showing, so the panel comes back exactly as far
    // as it went, even if its contents change size in between.
    _bottomPanelHeight = sizeOf(_bottomPanel).height;

    scheduleUpdate();
    return true;
}

void GameHud::update(float seconds) {
    runScore(seconds);
    fillBoosters();
    updateHint();
}

void GameHud::updateData(uint32_t score, uint32_t moves, const std::vector<uint32_t>& goalCounters,
                         std::vector<StockAmount> loot) {
    // The score goes in before the moves, because setMoves() weighs the new target score when it
    // decides on the warning. The counter itself catches up later, frame by frame, in runScore().
    setScore(score, false);
    setGoalCounters(goalCounters);
    setMoves(moves);
    setLoot(std::move(loot));
}

// Both panels move by an offset from where they stand, not to a fixed place. Each hiding therefore
// needs one showPanels() to undo it; hiding twice would push them two heights away.
void GameHud::hidePanels(bool animated) {
    const auto slide = [animated](engine::Node& panel, float rise) {
        if (animated) {
            panel.runAction(moveBy(boardRules().transition_out_duration_sec, {0, rise}));
        } else {
            panel.setPositionY(panel.getPosition().y + rise);
        }
    };
    // A positive rise is upwards, so the top panel leaves over the upper edge and the bottom one,
    // with its minus, over the lower. showPanels() uses the opposite signs.
    slide(*_topPanel, sizeOf(_topPanel).height);
    slide(*_bottomPanel, -_bottomPanelHeight);
}

void GameHud::showPanels() {
    const auto slide = [](engine::Node& panel, float rise) {
        panel.runAction(ease(easing::elasticOut(), moveBy(kSlideInSeconds, {0, rise})));
    };
    slide(*_topPanel, -sizeOf(_topPanel).height);
    slide(*_bottomPanel, _bottomPanelHeight);
}

void GameHud::setLevelNumber(uint32_t number) {
    write(findChildByPath<engine::Label>("txt_level_num", _topPanel), fmt("%s %u", _("Уровень: "), number));
}

void GameHud::openSettings() {
    // Once the level is over no settings open, but the hint is hidden either way.
    if (!_levelOver) _ownStack->push(SettingsWnd::create(_level, _fromDailyQuests, _onGiveUp));
    hideHint();
}

void GameHud::setLevelOver(bool over) {
    _levelOver = over;
    // Settings opened before the end are closed here, and openSettings() refuses new ones from now
    // on.
    if (SettingsWnd* settings = over ? _ownStack->find<SettingsWnd>() : nullptr) settings->onClose();
}

const ConfGrid* GameHud::getStageConfig() const {
    // Stages count from 1, so stage 1 reads element 0. The pointer leads into the level's own
    // list.
    return &_level->stages[_stage - 1];
}

void GameHud::upStage() {
    // On the last stage nothing changes. With three stages, a call on the first leads to "2/3".
    if (_stage == _level->stages.size()) return;
    // The number goes up before the refills, as getStageConfig() picks the stage by it.
    ++_stage;
    setPlainText("txt_description", fmt("%s %u/%zu", _("РАУНД"), _stage, _level->stages.size()), _topPanel);
    fillGoals();
    fillBoosters();
}

engine::Size GameHud::getGridSize() {
    return sizeOf(expect("grid"));
}

}  // namespace game
