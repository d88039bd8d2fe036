// The head-up display of a level. The top panel has the score, the stars, the goals and the moves; the bottom panel
// the boosters and the tutorial's hint. The level controller pushes everything in, and hears back only of taps on
// boosters and of the player giving the level up. The sources in hud/ follow the groups of this header.
#pragma once

#include <array>
#include <vector>

#include "board/modificator.h"
#include "display/effects/effects_emitter.h"
#include "records/base/cost.h"
#include "windows/window.h"

namespace game {

struct ConfGrid;
struct ConfLevel;
struct ProtoBooster;

/// It is added to the level's scene, not to a stack. A part that the layout lacks is logged once and left out.
class GameHud : public Window<GameHud> {
public:
    static constexpr const char* kLinkid = "HudMain";
    using BoosterCallback = std::function<void(const ProtoBooster*)>;

    /// `create` gives null for a level without a stage.
    explicit GameHud(const ConfLevel* level) : _level(level) {}

    // The whole

    void update(float seconds) override;
    void updateData(uint32_t score, uint32_t moves, const std::vector<uint32_t>& goalCounters,
                    std::vector<StockAmount> loot);
    /// Both move the panels from where they stand, so call them in turns.
    void hidePanels(bool animated);
    void showPanels();
    void setLevelNumber(uint32_t number);
    /// For the settings window.
    void setFromDailyQuests(bool fromDailyQuests) { _fromDailyQuests = fromDailyQuests; }
    /// A level whose end is decided cannot be given up, so its settings close and stay shut until it goes on.
    void setLevelOver(bool over);
    /// What the settings window runs when the player gives the level up.
    void setOnGiveUp(Callback callback) { _onGiveUp = std::move(callback); }
    /// Kept, but not shown.
    void setLoot(std::vector<StockAmount> loot) { _loot = std::move(loot); }
    const ConfGrid* getStageConfig() const;
    /// Goes on to the level's next stage, if it has one.
    void upStage();
    /// Of the place that the layout keeps free for the board.
    engine::Size getGridSize();

    // Score and moves

    /// The counter runs up to the score, unless `immediate`.
    void setScore(uint32_t score, bool immediate);
    engine::Label* getScore() const { return _scoreLabel; }
    void createStars();
    /// A burst of stars at the progress bar.
    void emittStars();
    void setMoves(uint32_t moves);
    engine::Label* getMoves() const { return _movesLabel; }
    void stopAllActionsForMovesBage();

    // Goals

    void fillGoals();
    /// Slots count from 1.
    void setGoal(uint32_t objectId, const ResourceRef& icon, uint32_t slot);
    void setGoalCounters(const std::vector<uint32_t>& counters);
    /// The icon of the goal at that index, from 0; null for a goal without a slot.
    EntityNode* getGoalPosition(uint32_t index) const;

    // Boosters

    void setOnSelectBooster(BoosterCallback callback) { _onSelectBooster = std::move(callback); }
    void fillBoosters();
    /// Whether the card of an armed booster is up; the hint makes way for it.
    void setBoosterInfoState(bool shown) { _boosterInfoShown = shown; }
    /// During a tutorial only the booster that its step asks for, if any, can be tapped.
    void setBoosterTutorial(uint32_t boosterId, bool tutorial);
    void animateTutorialBooster();

    // The hint

    void setTutorialDescription(std::string text) { _tutorialDescription = std::move(text); }
    void updateHint();
    /// It is back in the next frame if the tutorial still wants it.
    void hideHint() { show(_hint, false); }

    // Jewelry. Slots count from 0.

    void setModificators(const std::vector<Modificator>& modificators) { _modificators = modificators; }
    void updateMods();
    /// In the scene; (0, 0) for a slot that the layout lacks.
    engine::Vec2 getModificatorPosition(uint32_t slot);
    void floatModificatorScore(uint32_t value, uint32_t slot);

private:
    /// The layout has as many stars, goal slots and booster buttons.
    static constexpr size_t kSlots = 3;

    /// Global z-orders. Drawn slot by slot, frames, pictures and texts would each cost a draw call.
    enum Depth { kGoalPictureZ = 1, kSlotTextZ = 2, kHintZ = 3, kStarBurstZ = 10, kDoneMarkZ = 100 };

    struct Star {
        engine::Node* holder = nullptr;
        engine::Node* mark = nullptr;  ///< Shown once the star is reached.
        engine::Node* glow = nullptr;
    };

    struct GoalSlot {
        engine::Node* node = nullptr;
        EntityNode* icon = nullptr;
        engine::Node* doneMark = nullptr;
        engine::Label* counter = nullptr;
    };

    /// A booster's button.
    struct BoosterInfo {
        const ProtoBooster* booster = nullptr;  ///< Null for a button that is not in use.
        bool gray = false;
        engine::Node* node = nullptr;
        EntityNode* icon = nullptr;
        engine::Label* amount = nullptr;
    };

    // These ignore a part that is missing.
    static void lift(engine::Node* part, Depth depth);
    static void show(engine::Node* part, bool visible);
    static void write(engine::Label* label, const std::string& text);
    static engine::Size sizeOf(const engine::Node* part);

    // The whole
    void assemble(engine::Node* content) override;
    bool initWindow() override;
    void openSettings();

    // Score and moves
    void initScoreAndMoves();
    void placeStars();
    void runScore(float seconds);
    void showProgress();
    /// The first star's glow warns that the moves are running out.
    engine::Node* warningLight() const { return _stars.front().glow; }

    // Goals
    void initGoals();
    static void markDone(engine::Node* mark);

    // Boosters
    void initBoosters();
    void tapBooster(const ProtoBooster& booster);
    void fillBooster(BoosterInfo& button);
    void pulse(engine::Node& button);

    // The hint
    void initHint();
    void _toggleHint(const std::string& text, uint32_t value);

    // Jewelry
    engine::Node* findModSlot(uint32_t slot);
    engine::Vec2 modSlotCentre(engine::Node& slot);

    const ConfLevel* _level;
    uint32_t _stage = 1;  ///< From 1.
    bool _fromDailyQuests = false;
    bool _levelOver = false;
    Callback _onGiveUp;
    std::vector<StockAmount> _loot;
    engine::Node* _topPanel = nullptr;
    engine::Node* _bottomPanel = nullptr;
    float _bottomPanelHeight = 0;
    StackNode* _ownStack = nullptr;

    uint32_t _targetScore = 0;
    float _shownScore = 0;
    engine::Label* _scoreLabel = nullptr;
    engine::Node* _progressBar = nullptr;
    std::array<Star, kSlots> _stars;
    engine::RefPtr<EffectsEmitter> _starEmitter;

    uint32_t _moves = 0;
    bool _warningOn = false;
    engine::Label* _movesLabel = nullptr;
    engine::Label* _movesCaption = nullptr;

    std::array<GoalSlot, kSlots> _goals;
    bool _goalsDone = false;  ///< False while a goal is open and the moves are running out.

    std::array<BoosterInfo, kSlots> _boosters;
    BoosterCallback _onSelectBooster;
    bool _boosterInfoShown = false;

    bool _tutorial = false;
    uint32_t _tutorialBooster = 0;
    std::string _tutorialDescription;
    engine::Node* _hint = nullptr;
    uint32_t _hintValue = 0;
    engine::Vec2 _hintPosition;
    engine::Vec2 _hintTutorialPosition;  ///< Above the buttons, while a step asks for a booster.

    std::vector<Modificator> _modificators;
};

/// A wobble and a slight swell that end at the node's present scale.
engine::Action create_tutorial_booster_anim(const engine::Node& node);

}  // namespace game
