// The level controller. It owns the board, its view and the dispatcher between them, and decides what the screen does
// between the board's events: hints, tutorial cards, boosters and the end of the level. The sources in grid/ follow the
// groups of this header.
#pragma once

#include <list>
#include <span>
#include <string>
#include <vector>

#include "board/grid_data.h"
#include "board_view/grid_view.h"
#include "engine/input/listeners.h"

namespace game {

class AssetSymbol;
class GameHud;
class StackNode;
class Stocks;
struct ConfChapter;
struct ConfLevel;

/// A member of the scene that it is given to. All that it shows hangs beneath that scene, so the callbacks of those
/// nodes may capture the controller.
class Grid {
public:
    using Touches = std::span<const engine::Touch>;
    using Amounts = std::vector<StockAmount>;

    /// The z-orders of the scene's children, beside the board's own.
    enum ZOrder { kBackgroundZ = -1, kHudZ = 1, kWindowsZ = 2 };

    // Set-up and stages

    /// Builds the first stage and opens its goals card. `chapter` may be null.
    void init(engine::Node* layer, const ConfLevel* level, const ConfChapter* chapter, uint32_t levelNumber,
              bool fromDailyQuests);
    void initStage();

    /// True once the closing windows of the level have been opened, until extendGame.
    bool isEnd() const { return _levelOver; }
    /// True from the frame in which the end of the level is decided, while the leftover moves still count, until
    /// extendGame.
    bool isEnding() const { return _levelEnding; }
    bool isWin() const;
    uint32_t getScore() const;
    const ConfEndCondition* getEndConditions() const { return &stage().end_condition; }
    bool isTransition() const { return _transition; }
    void setSceneTransitionEnd() { _sceneTransitionEnded = true; }

    /// The last state announced.
    GameState getState() const { return _state; }
    /// Whether an animation or the goals card holds the board.
    bool isLocked() const { return _dispatcher.isLock(); }

    // The parts; only after init.

    GridData& board() { return _boards.front(); }
    const GridData& board() const { return _boards.front(); }
    GridView& view() { return _views.front(); }
    GameHud& hud() { return *_hud; }
    /// The level's own windows: the goals card, tutorial cards, booster windows and those of the level's end.
    StackNode& windows() { return *_stack; }

    // The frame

    /// Does nothing once the level is over.
    void update(float seconds);
    /// Adds moves and opens input, also after the level was lost.
    void extendGame(int moves);
    /// The player's own end of the level, whose fail window the settings open: the level is over at once, even in
    /// mid-turn, so what the board still resolves can neither win it nor end it a second time.
    void giveUp();

    // Touches. Only finger 0 counts, and none before init.

    void touchesBegan(Touches touches);
    void touchesMoved(Touches touches);
    void touchesEnded(Touches touches);
    void touchesCancelled(Touches touches) { touchesEnded(touches); }

    // Boosters

    /// What a booster's button does: arms it, disarms it, or switches to it.
    void selectBooster(const ProtoBooster* booster);
    /// Arms the booster, or offers it for sale if none is held.
    void useBooster(const ProtoBooster* booster);
    void endUseBooster();
    const ProtoBooster* getArmedBooster() const { return _armedBooster; }

    // Stars and rewards

    uint32_t getCurrentStageStars() const;
    /// Pays the rewards of the highest star reached. Gives the material that a separate roll of them yields.
    uint32_t starsRewards();
    static void rewardWithoutJewerly(const ConfReward& reward);
    /// False for an id without a record, and for a class derived from ProtoJewelry.
    static bool isJewerly(uint32_t stockId);
    static Amounts getJewerlyFromReward(const ConfReward& reward);
    Amounts getCurrentStarsJewerly() const;
    /// What the boards have dropped. It is shown, never paid.
    Amounts getLoot() const;
    void updateModifiersHud();

private:
    // Set-up and stages
    const ConfGrid& stage() const;
    uint32_t stageNumber() const { return _stageIndex + 1; }
    uint32_t stageCount() const;
    std::vector<uint32_t> goalCounters() const;
    void addBackground();
    void fillHud();
    void openGoalsCard(const DispatcherLock& lock);

    // The frame
    void _onEvent(const EventData& event);
    void changeState(GameState state);
    void showModifier(const EventData::Modifier& modifier);
    void offerHint();
    void refreshHud();
    void showTutorial();

    // Touches
    bool isInputOpen() const { return _state == GameState::Idle || _state == GameState::BoosterTarget; }
    const engine::Touch* firstFinger(Touches touches) const;
    bool admitsTouchAt(engine::Vec2 location);
    void _breakInput();

    // Boosters
    bool isBoardIdle() const { return board().getState() == GridData::State::Idle; }
    bool tutorialLendsBooster() const { return board().getBoosterForTutorial() != 0; }
    Stocks& boosterStocks() const;
    void logBoosterEvent(const char* event, const ProtoBooster& booster) const;
    void armBooster(const ProtoBooster& booster);
    void offerBooster(const ProtoBooster& booster);
    void spendBooster(const ProtoBooster& booster);
    void onBoosterUsed(const ProtoBooster* booster);

    // The end of the level
    void stepLevelEnd();
    void logCompletion();
    void turnMoveIntoScore();
    bool isBossLevel() const;
    void winLevel();
    void payWinRewards();
    void celebrateWin();
    void openChapterReward();
    void celebrateBossWin();
    void loseLevel();
    void offerMoves();
    void openBossCard(const ResourceRef& picture, const std::string& title, const std::string& text);

    // Stars and rewards
    std::span<const ConfReward> currentStarRewards() const;

    // Newest first: the front ones are the current stage's.
    std::list<GridData> _boards;
    std::list<GridView> _views;
    EventDispatcher _dispatcher;

    const ConfLevel* _level = nullptr;
    const ConfChapter* _chapter = nullptr;
    uint32_t _levelNumber = 0;
    bool _fromDailyQuests = false;

    engine::Node* _layer = nullptr;
    GameHud* _hud = nullptr;
    StackNode* _stack = nullptr;

    GameState _state = GameState::Start;
    bool _fingerDown = false;
    bool _hintArmed = false;  ///< The next idle frame hands the possible moves to the view.
    bool _levelOver = false;
    bool _levelEnding = false;
    bool _transition = false;
    bool _sceneTransitionEnded = false;
    const ProtoBooster* _armedBooster = nullptr;

    uint32_t _stageIndex = 0;
    std::vector<uint32_t> _initialGoalCounters;
    uint32_t _movesAtStageStart = 0;
    bool _tutorialReward = false;  ///< The stage has a tutorial, and the level has not been completed before.
    bool _completionLogged = false;
};

/// The material in one roll of the reward.
uint32_t getMaterialFromReward(const ConfReward& reward);
/// Null if there is none.
const AssetSymbol* ASSET_SYMBOL(const std::string& library, const std::string& linkId);

}  // namespace game
