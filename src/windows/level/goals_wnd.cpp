/*
 * Presents a stage's goals as a row of cards, or only a score if there are none. Initialisation
 * hides the prototype card and whichever of the two score blocks does not apply. Once the window
 * has appeared, copies of the prototype are dealt and filled, and the frame updates begin. A tap
 * only sets a flag that update() reads, so the tap and the timeout end in the same place.
 */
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

// Goals past the fourth get no card.
constexpr size_t kMostCards = 4;
constexpr float kDealInterval = 0.1f;
constexpr float kPopSeconds = 0.5f;
constexpr float kPopScale = 2;
constexpr const char* kNoAmount = "   ";

// Counts from 0, so the first copy is "goal0" and no copy shares the name of the prototype,
// "goal".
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
    fillLabels(getContent());
    setPartVisible("goal", false);
    const bool hasGoals = countCards() > 0;
    setPartVisible(hasGoals ? "no_goals" : "score_goal", false);
    setText(hasGoals ? "score_goal/txt_score" : "no_goals/txt_score", fmt("%u", _endCondition->star_1));
    return true;
}

void GoalsWnd::fillLabels(engine::Node* content) {
    setText("txt_goals", _("ЦЕЛИ РАУНДА"), false, content);
}

size_t GoalsWnd::countCards() const {
    return std::min(stageGoals(*_endCondition).size(), kMostCards);
}

void GoalsWnd::onShowFinished() {
    if (auto* prototype = expect<EntityNode>("goal")) {
        // Dealing comes first, since fillGoals() finds the cards by the names they are given here.
        for (size_t index = 0; index < countCards(); ++index) dealCard(*prototype, index);
        fillGoals();
    }
    NodeUtils::setBtnTouchEvent(
        getContent(), [this] { _closeRequested = true; }, 1, false, true);
    scheduleUpdate();
}

void GoalsWnd::fillGoals() {
    const std::vector<StageGoal> goals = stageGoals(*_endCondition);
    for (size_t index = 0; index < countCards(); ++index) {
        setGoal(goals[index].objectId, goals[index].icon, goalCounter(_goalCounts, index), index);
    }
}

void GoalsWnd::dealCard(EntityNode& prototype, size_t index) {
    const float width = NodeUtils::getBoundingBoxWithChilds(&prototype).size.width;
    // The distance from the middle of the row, in card widths. Three cards get -1, 0 and 1; four
    // get -1.5, -0.5, 0.5 and 1.5.
    const float fromMiddle = static_cast<float>(index) - static_cast<float>(countCards() - 1) / 2;
    const float scale = prototype.getScale();

    EntityNode* card = prototype.clone();
    card->setName(cardName(index));
    card->setVisible(true);
    card->setPosition(prototype.getPosition() + engine::Vec2{fromMiddle * width, 0});
    // The card starts at twice its size and fully transparent, so it stays unseen during its delay
    // and then shrinks as it fades in. The starts are 0.1 s apart: the fourth card waits 0.3 s and
    // is in place after 0.8 s.
    card->setScale(kPopScale * scale);
    card->setOpacity(0);
    prototype.getParent()->addChild(card);
    card->runAction(sequence(delay(kDealInterval * static_cast<float>(index)),
                             spawn(ease(easing::backOut, scaleTo(kPopSeconds, scale)), fadeIn(kPopSeconds))));
}

void GoalsWnd::setGoal(uint32_t objectId, const ResourceRef& icon, uint32_t amount, size_t index) {
    const std::string card = cardName(index);
    setText(card + "/txt_amount", amount != 0 ? fmt("%u", amount) : kNoAmount);
    fitPicture(card + "/icon", StageGoal{objectId, icon}.makePicture());
}

void GoalsWnd::update(float seconds) {
    _elapsed += seconds;
    if (_elapsed <= Rule::getInstance().getGoalsTimeout() && !_closeRequested) return;
    // Updates stop before the callback runs, so a later frame cannot run it again while the window
    // is closing.
    unscheduleUpdate();
    if (_onDone) _onDone();
    onClose();
}

}  // namespace game
