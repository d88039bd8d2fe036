// The end of a level: leftover moves become score, rewards are paid, and the closing windows open.
#include <algorithm>

#include "board/rule.h"
#include "display/effects/flourishes.h"
#include "display/node_utils.h"
#include "engine/actions/actions.h"
#include "meta/game.h"
#include "meta/game_helpers.h"
#include "meta/navigator.h"
#include "records/board/level.h"
#include "records/economy/chapters.h"
#include "resources/localization.h"
#include "scenes/level/grid.h"
#include "services/analytics.h"
#include "sound/sound_system.h"
#include "windows/level/fail_wnd.h"
#include "windows/level/game_hud.h"
#include "windows/level/moves_ended_wnd.h"
#include "windows/level/safe_gamble_wnd.h"
#include "windows/level/victory_wnd.h"
#include "windows/menu/level_select_wnd.h"
#include "windows/story_wnd.h"

namespace game {

using namespace engine::actions;

namespace {

constexpr float kMoveFlightSeconds = 0.5f;
constexpr float kMoveFlightEndScale = 0.4f;

void pay(const std::vector<ConfReward>& rewards) {
    for (const ConfReward& reward : rewards) Game::getInstance().getStocks().economicsReward(reward);
}

}  // namespace

void Grid::stepLevelEnd() {
    // Giving up a level whose end is decided would fail a won one, or open a second way out of a lost one.
    _levelEnding = true;
    _hud->setLevelOver(true);
    view().unLightMove();
    _state = GameState::Busy;

    const bool won = isWin();
    if (won && !_completionLogged) logCompletion();
    if (won && board().getMoves() > 0) {
        turnMoveIntoScore();
        return;
    }
    _levelOver = true;
    if (won) {
        winLevel();
    } else {
        loseLevel();
    }
}

/// The board stays as the give-up found it; an armed booster and its card go.
void Grid::giveUp() {
    if (_armedBooster) endUseBooster();
    view().unLightMove();
    _state = GameState::Busy;
    _levelEnding = true;
    _levelOver = true;
    _hud->setLevelOver(true);
}

void Grid::logCompletion() {
    const std::string level = Analytics::id2str(_level->id);
    // Extra moves can leave more than the stage began with.
    const uint32_t movesUsed = _movesAtStageStart - std::min(_movesAtStageStart, board().getMoves());
    Analytics::logFlurryEvent("level complete moves", level, std::to_string(movesUsed));
    Analytics::logFlurryEvent("level complete score", level, std::to_string(board().getScore()));
    _completionLogged = true;
}

/// One move flies from its counter to the score. Its arrival asks for the next step of the level's end.
void Grid::turnMoveIntoScore() {
    const uint32_t points = boardRules().move_cost_pts;
    const auto arrive = [this, points] {
        SoundSystem::getInstance().sfx("sound/sfx/moves2score.ogg");
        _state = GameState::LevelOver;
        board().addScore(points);
        _hud->emittStars();
    };
    board().decMoves();

    const engine::Label* counter = _hud->getMoves();
    const engine::Label* score = _hud->getScore();
    EntityNode* popup = createScorePopup(points);
    if (!counter || !score || !popup) {
        arrive();
        return;
    }
    popup->setPosition(counter->getPosition());
    counter->getParent()->addChild(popup);
    const engine::Vec2 target =
        score->getPosition() + engine::Vec2{NodeUtils::getBoundingBoxWithChilds(score).size.width / 2, 0};
    popup->runAction(sequence(spawn(ease(easing::backIn, moveTo(kMoveFlightSeconds, target)),
                                    ease(easing::backIn, scaleTo(kMoveFlightSeconds, kMoveFlightEndScale))),
                              call(arrive), removeSelf()));
}

bool Grid::isBossLevel() const {
    return _chapter && _chapter->boss_level == _level->id;
}

void Grid::winLevel() {
    board().dropMoves();
    refreshHud();
    payWinRewards();

    Game& game = Game::getInstance();
    game.getLimits().reset({LimitKind::SkippedLevel, _level->id});
    game.save();

    if (isBossLevel()) {
        celebrateBossWin();
    } else {
        celebrateWin();
    }
}

void Grid::payWinRewards() {
    pay(stage().reward_silent);
    if (!_tutorialReward) return;
    for (const ConfTutorialStep& step : stage().tutorial.front().steps) pay(step.reward);
}

/// The stack shows its newest window first, so the player sees these in reverse.
void Grid::celebrateWin() {
    Game& game = Game::getInstance();
    const uint32_t stars = getCurrentStageStars();
    game.upWinRound(*_level, stageNumber(), stars, board().getScore());
    game.upWin(*_level, stageNumber());
    starsRewards();

    _stack->push(VictoryWnd::create(_level, getScore(), stars, _chapter, _fromDailyQuests));
    if (_chapter) openChapterReward();
    game.save();

    // A stack holds one window of a kind, so it would refuse every card but the first.
    if (stage().window_win.empty()) return;
    const LvlWindow& card = stage().window_win.front();
    _stack->push(StoryWnd::create(card.icon, card.title, card.description, card.icon_anim != 0, nullptr));
}

/// The chapter's token counts the rewards that have been opened; each win opens at most one.
void Grid::openChapterReward() {
    Stocks& stocks = Game::getInstance().getStocks();
    const uint32_t reached = GameHelpers::getChapterRewardIndex(*_chapter, GameHelpers::getStars4Chapter(*_chapter));
    if (reached == 0 || stocks.amountOf(_chapter->token_reward) >= reached) return;
    _stack->push(SafeGambleWnd::create(_chapter, reached - 1));
    stocks.economicsReward(Stocks::amount_make(_chapter->token_reward, 1));
}

void Grid::celebrateBossWin() {
    const ConfigId trophy = GameHelpers::getBossTrophy(*_chapter);
    const auto* prize = trophy != 0 ? ConfigManager::getInstance().expect<ProtoStock>(trophy) : nullptr;
    // It has just been paid, so a first win leaves exactly one.
    const bool isNew = prize && Game::getInstance().getStocks().amountOf(trophy) == 1;
    if (!isNew) {
        Navigator::getInstance().openMainMenu(nullptr);
        return;
    }
    openBossCard(prize->image, _("ПОЗДРАВЛЯЮ!"), std::string(_("Найдено сокровище: ")) + " " + prize->name.str());
}

void Grid::loseLevel() {
    if (isBossLevel()) {
        openBossCard(ResourceRef::to("characters", "GirlSad"), _("Неудача"),
                     _("В этот раз не удалось победить! Попытайся снова через \n04:00:00"));
    } else if (board().haveShuffleSolution()) {
        offerMoves();
    } else {
        _stack->push(FailWnd::create(_level, _fromDailyQuests));
    }
}

void Grid::offerMoves() {
    const auto playOnWith = [this](int moves) {
        return [this, moves] {
            extendGame(moves);
            _layer->scheduleUpdate();
        };
    };
    _stack->push(MovesEndedWnd::create(playOnWith(MovesEndedWnd::kVideoMoves), playOnWith(MovesEndedWnd::kBoughtMoves),
                                       _level, getEndConditions(), goalCounters(), _initialGoalCounters, stageNumber(),
                                       stageCount(), getLoot(), board().getScore(), _fromDailyQuests));
}

/// Closing the card leads to the chapter's map.
void Grid::openBossCard(const ResourceRef& picture, const std::string& title, const std::string& text) {
    const auto returnToMap = [chapter = _chapter] {
        Navigator::getInstance().openMainMenu([chapter](MainMenu& menu) {
            if (StackNode* stack = menu.getStackNode()) stack->push(LevelSelectWnd::create(chapter));
        });
    };
    // No other window leads out of a boss level.
    if (!_stack->push(StoryWnd::create(picture, title, text, false, returnToMap))) returnToMap();
}

}  // namespace game
