#include "windows/level/goals_wnd.h"

#include <algorithm>

#include "board/rule.h"
#include "display/node_utils.h"
#include "engine/actions/actions.h"
#include "kavrel/text/fmt.h"
#include "records/board/goals.h"
#include "resources/localization.h"
#include "windows/level/stage_goals.h"

namespace game {

using namespace engine::actions;

namespace {

constexpr size_t kMostCards = 4;
constexpr float kDealInterval = 0.1f;
constexpr float kPopSeconds = 0.5f;
constexpr float kPopScale = 2;
constexpr const char* kNoAmount = "   ";

std::string cardName(size_t index) {
    return fmt("goal%zu", index);
}

}  // namespace

GoalsWnd::GoalsWnd(const ConfEndCondition* endCondition, std::vector<uint32_t> goalCounts, uint32_t stageNumber,
                   uint32_t stageCount, Callback onDone)
    : _endCondition(endCondition),
      _goalCounts(std::move(goalCounts)),
      _stageNumber(stageNumber),
      _stageCount(stageCount),
      _onDone(std::move(onDone)) {}

bool GoalsWnd::initWindow() {
    if (!_endCondition) return false;
    setPartVisible("goal", false);
    fillLabels();
    return true;
}

void GoalsWnd::fillLabels() {
    setText("txt_goals", _("ЦЕЛИ РАУНДА"));
    const bool hasGoals = !stageGoals(*_endCondition).empty();
    setPartVisible(hasGoals ? "no_goals" : "score_goal", false);
    setText(hasGoals ? "score_goal/txt_score" : "no_goals/txt_score", fmt("%u", _endCondition->star_1));
}

void GoalsWnd::onShowFinished() {
    fillGoals();
    NodeUtils::setBtnTouchEvent(
        getContent(), [this] { _closeRequested = true; }, 1, false, true);
    scheduleUpdate();
}

void GoalsWnd::fillGoals() {
    auto* prototype = expect<EntityNode>("goal");
    if (!prototype) return;
    const std::vector<StageGoal> goals = stageGoals(*_endCondition);
    const size_t count = std::min(goals.size(), kMostCards);
    for (size_t index = 0; index < count; ++index) {
        dealCard(*prototype, index, count);
        setGoal(goals[index], goalCounter(_goalCounts, index), index);
    }
}

void GoalsWnd::dealCard(EntityNode& prototype, size_t index, size_t count) {
    const float width = NodeUtils::getBoundingBoxWithChilds(&prototype).size.width;
    const float fromMiddle = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    const float scale = prototype.getScale();

    EntityNode* card = prototype.clone();
    card->setName(cardName(index));
    card->setVisible(true);
    card->setPosition(prototype.getPosition() + engine::Vec2{fromMiddle * width, 0});
    card->setScale(kPopScale * scale);
    card->setOpacity(0);
    prototype.getParent()->addChild(card);
    card->runAction(sequence(delay(kDealInterval * static_cast<float>(index)),
                             spawn(ease(easing::backOut, scaleTo(kPopSeconds, scale)), fadeIn(kPopSeconds))));
}

void GoalsWnd::setGoal(const StageGoal& goal, uint32_t amount, size_t index) {
    const std::string card = cardName(index);
    setText(card + "/txt_amount", amount != 0 ? fmt("%u", amount) : kNoAmount);
    fitPicture(card + "/icon", goal.makePicture());
}

void GoalsWnd::update(float seconds) {
    _elapsed += seconds;
    if (_elapsed <= Rule::getInstance().getGoalsTimeout() && !_closeRequested) return;
    unscheduleUpdate();
    if (_onDone) _onDone();
    onClose();
}

}  // namespace game
