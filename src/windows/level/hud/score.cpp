// The score counter with its bar and stars, and the moves with their warning.
#include <algorithm>
#include <cmath>

#include "board/rule.h"
#include "display/node_utils.h"
#include "engine/actions/actions.h"
#include "kavrel/text/fmt.h"
#include "records/board/grid.h"
#include "resources/localization.h"
#include "windows/level/game_hud.h"

namespace game {

using namespace engine::actions;

namespace {

constexpr float kWarningFadeInSeconds = 0.2f;
constexpr float kWarningFadeOutSeconds = 1.2f;
constexpr float kStarBurstSeconds = 0.1f;

/// How fast the counter runs while it is more than `gap` points behind. Closer than the last, it jumps.
struct Pace {
    float gap;
    float pointsPerSecond;
};
// Ordered from the widest gap down, because chase() takes the first that fits. At 1500 points
// behind, the counter runs at 4000 a second; 0.1 s later it is 1100 behind and still at that pace,
// and under 1000 it drops to 400.
constexpr Pace kPaces[] = {{2000, 8000}, {1000, 4000}, {100, 400}, {20, 100}};

float chase(float shown, float target, float seconds) {
    for (const Pace& pace : kPaces) {
        // The minimum stops a long frame from overshooting: 30 points behind at 100 a second, a
        // frame of 0.5 s would add 50, but the counter halts at the target.
        if (target - shown > pace.gap) return std::min(target, shown + pace.pointsPerSecond * seconds);
    }
    return target;
}

std::array<float, 3> starScores(const ConfGrid& stage) {
    const ConfEndCondition& end = stage.end_condition;
    return {static_cast<float>(end.star_1), static_cast<float>(end.star_2), static_cast<float>(end.star_3)};
}

}  // namespace

void GameHud::initScoreAndMoves() {
    _scoreLabel = expect<engine::Label>("top_panel/txt_score");
    _progressBar = expect("top_panel/progress");
    for (size_t i = 0; i < kSlots; ++i) {
        const std::string star = fmt("top_panel/star%zu", i + 1);
        _stars[i] = {expect(star), expect(star + "/active"), expect(star + "/glow")};
    }
    _movesLabel = expect<engine::Label>("top_panel/txt_counter");
    _movesCaption = setPlainText("top_panel/txt_moves", _("ХОДЫ"));
    if (_movesCaption) _movesCaption->setOpacity(kOpaque);
}

/// Spreads the stars along the bar by their scores, and starts both afresh.
void GameHud::placeStars() {
    const std::array<float, kSlots> scores = starScores(*getStageConfig());
    if (_progressBar) {
        // The bar is measured at full scale and only then emptied; at the zero scale left by an
        // earlier call it would have no width to spread the stars over.
        _progressBar->setScaleX(1);
        const float length = sizeOf(_progressBar).width;
        const float start = _progressBar->getPosition().x - sizeOf(_stars.back().mark).width / 2;
        // A stage whose last star costs nothing leaves the stars in place, which also avoids
        // dividing by zero. With scores of 1000, 2000 and 4000 on a bar 200 long, the stars stand
        // 50, 100 and 200 from the start.
        for (size_t i = 0; i < kSlots && scores.back() > 0; ++i) {
            if (_stars[i].holder)
                _stars[i].holder->setPositionX(std::trunc(start + scores[i] / scores.back() * length));
        }
        _progressBar->setScaleX(0);
    }
    for (const Star& star : _stars) {
        show(star.mark, false);
        show(star.glow, false);
    }
    if (engine::Node* light = warningLight()) {
        // The old blinking is stopped first, or each new stage would add another endless loop to
        // the light.
        light->stopAllActions();
        light->runAction(repeatForever(sequence(fadeIn(kWarningFadeInSeconds), fadeOut(kWarningFadeOutSeconds))));
    }
}

// Without `immediate` only the target changes, and runScore() brings the label, bar and stars
// after it. With it the label jumps at once.
void GameHud::setScore(uint32_t score, bool immediate) {
    _targetScore = score;
    if (!immediate) return;
    _shownScore = static_cast<float>(score);
    write(_scoreLabel, std::to_string(score));
}

void GameHud::runScore(float seconds) {
    const auto target = static_cast<float>(_targetScore);
    // The counter only climbs: a target at or below what is shown leaves everything as it is.
    if (target <= _shownScore) return;
    _shownScore = chase(_shownScore, target, seconds);
    write(_scoreLabel, std::to_string(static_cast<uint64_t>(_shownScore)));
    showProgress();
}

void GameHud::showProgress() {
    const std::array<float, kSlots> scores = starScores(*getStageConfig());
    // Stops at the first star not reached, so the scores must not descend. At 2500 points with
    // stars at 1000, 2000 and 4000, two light up and the bar stands at 0.625.
    for (size_t i = 0; i < kSlots && _shownScore >= scores[i]; ++i) show(_stars[i].mark, true);
    if (_shownScore >= scores.front()) show(warningLight(), false);
    if (_progressBar && scores.back() > 0) _progressBar->setScaleX(std::min(_shownScore / scores.back(), 1.f));
}

void GameHud::createStars() {
    _starEmitter = NodeUtils::init_emitter("emitters/stars.plist");
}

// Needs createStars() to have run. The emitter joins the score label's parent on the first burst
// and is reused after that.
void GameHud::emittStars() {
    if (!_starEmitter || !_scoreLabel || !_progressBar) return;
    if (!_starEmitter->getParent()) {
        _scoreLabel->getParent()->addChild(_starEmitter);
        lift(_starEmitter, kStarBurstZ);
    }
    const engine::Size bar = sizeOf(_progressBar);
    _starEmitter->setPositionType(engine::PositionType::Free);
    _starEmitter->setPosition(_progressBar->getPosition() + engine::Vec2{bar.width / 2, -bar.height});
    _starEmitter->setActive(true);
    // Switched on, advanced by 0.1 s in one step and switched off again, the emitter gives a
    // single burst instead of a steady stream.
    _starEmitter->update(kStarBurstSeconds);
    _starEmitter->setActive(false);
}

void GameHud::setMoves(uint32_t moves) {
    _moves = moves;
    write(_movesLabel, std::to_string(moves));

    const uint32_t firstStar = getStageConfig()->end_condition.star_1;
    // Judged by the target score, not the shown one, so a counter still running up does not raise
    // a warning the player has already escaped.
    const bool isSafe = _goalsDone && _targetScore >= firstStar;
    const bool warn = moves <= boardRules().move_alarm_limit && !isSafe;
    // Acts only when the warning turns on or off, not on every move in between.
    if (warn == _warningOn) return;
    _warningOn = warn;
    stopAllActionsForMovesBage();
    // The light stands for the missing first star: with that score already shown and only goals
    // left to meet, the warning is on but the light stays dark.
    show(warningLight(), warn && _shownScore < static_cast<float>(firstStar));
}

void GameHud::stopAllActionsForMovesBage() {
    if (_movesCaption) _movesCaption->stopAllActions();
}

}  // namespace game
