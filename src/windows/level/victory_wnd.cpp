/*
 * Shows a won level's result and leads on from it. initWindow hides the stars and makes their
 * emitters; once the window is up, onShowFinished queues the stars that were earned. From then on
 * the per-frame update pops them one after another, with `_starQueue` and `_starBusy` linking it
 * to the callbacks of its own actions, and burstAt hands each pop the next unused emitter. Both
 * ways out go through onClose, while close() records the win in the daily quests and saves.
 */
#include "windows/level/victory_wnd.h"

#include <algorithm>

#include "display/assets/asset_factory.h"
#include "display/effects/effects_emitter.h"
#include "display/node_utils.h"
#include "engine/actions/actions.h"
#include "kavrel/random.h"
#include "kavrel/text/fmt.h"
#include "meta/game.h"
#include "records/board/level.h"
#include "records/economy/chapters.h"
#include "resources/localization.h"
#include "services/analytics.h"
#include "sound/sound_system.h"
#include "windows/level/level_exits.h"

namespace game {

using namespace engine::actions;

namespace {

constexpr float kStarPopScale = 2;
constexpr float kStarPopSeconds = 0.4f;
constexpr float kStarPopPeriod = 1;
constexpr float kBurstDelay = 0.12f;
constexpr float kBurstHeadStart = 0.1f;

constexpr int kGems = 30;
constexpr float kGemSeconds = 0.5f;
constexpr engine::Vec2 kGemReach{500, 300};
constexpr float kGemSpin = 720;
constexpr float kGemLargestScale = 4;

std::string starName(size_t number) {
    return fmt("star%zu", number);
}

float randomBetween(float low, float high) {
    // Maps a unit draw onto the range: 0.25 between -500 and 500 gives -500 + 1000 * 0.25 = -250.
    return low + (high - low) * randomUnit(RandomGenerator::General);
}

}  // namespace

VictoryWnd::VictoryWnd(const ConfLevel* level, uint32_t score, uint32_t stars, const ConfChapter* chapter,
                       bool fromDailyQuests)
    : _level(level), _chapter(chapter), _score(score), _stars(stars), _fromDailyQuests(fromDailyQuests) {}

bool VictoryWnd::initWindow() {
    // close(), playNext() and the sharing code read `_level` unchecked and rely on this refusal.
    if (!_level) return false;
    scheduleUpdate();
    for (size_t number = 1; number <= kStars; ++number) {
        // An emitter that fails to load is left out, so the list can be shorter than the row of
        // stars; burstAt allows for that.
        if (auto* emitter = NodeUtils::init_emitter("emitters/stars.plist", this)) _emitters.push_back(emitter);
        setPartVisible(starName(number), false);
    }
    setText("txt_title", _("ПОБЕДА!"));
    setText("txt_score", _("вы набрали"));
    setText("txt_score_value", fmt("%u", _score));

    addShareButton();
    addCloseButton([this] { btnClose(); });
    addButton("btn_continue", _("Дальше"), [this] { btnContinue(); });
    swallowTouches();

    Game::getInstance().addLife();
    if (_chapter) {
        Analytics::logFlurryEvent("level complete", Analytics::id2str(_chapter->id), Analytics::id2str(_level->id));
    }
    return true;
}

void VictoryWnd::onShowFinished() {
    // Puts the life given back in initWindow on record now, without waiting for the window to
    // close.
    Game::getInstance().save();
    // Capped by the pictures there are: 5 stars still queue star1 to star3, and 0 leaves the queue
    // empty, so update does nothing.
    for (size_t number = 1; number <= std::min<size_t>(_stars, kStars); ++number) {
        if (engine::Node* star = findChildByPath(starName(number))) _starQueue.push_back(star);
    }
    SoundSystem::getInstance().sfx("sound/sfx/win.ogg");
}

void VictoryWnd::close() {
    // Also drops a burst that is still waiting out its delay on the window.
    stopAllActions();
    Game& game = Game::getInstance();
    // Has to come before the save, which would otherwise miss the quest's progress.
    game.getDailyQuestsManager().update(EnumTypeDailyTask::WinLevel, _level->id);
    game.save();
    WindowCore::close();
}

// The stars

void VictoryWnd::update(float) {
    // One star at a time: the flag stays set until the pop ends, and the callback then removes the
    // front star, so that a later frame takes the next.
    if (_starQueue.empty() || _starBusy) return;
    _starBusy = true;

    engine::Node* star = _starQueue.front();
    // Read before it is changed, as the pop ends on it: a star laid out at 0.8 starts at 1.6 and
    // springs back to 0.8.
    const float scale = star->getScale();
    star->setScale(kStarPopScale * scale);
    star->setVisible(true);
    star->runAction(sequence(ease(easing::elasticOut(kStarPopPeriod), scaleTo(kStarPopSeconds, scale)), call([this] {
                                 _starQueue.pop_front();
                                 _starBusy = false;
                             })));
    // Runs on the window beside the star's own action, so the burst comes 0.12 s into a pop of 0.4
    // s.
    runAction(sequence(delay(kBurstDelay), call([this, star] { burstAt(*star); })));
}

void VictoryWnd::burstAt(const engine::Node& star) {
    // Every burst uses up an emitter; when none is left, the star pops without one.
    if (_nextEmitter >= _emitters.size()) return;
    EffectsEmitter* emitter = _emitters[_nextEmitter++];
    emitter->setPositionType(engine::PositionType::Free);
    emitter->setPosition(star.getPosition());
    emitter->setActive(true);
    // Runs the emitter 0.1 s ahead, so that the burst doesn't begin empty.
    emitter->update(kBurstHeadStart);
}

void VictoryWnd::throwStarParticle(float x, float y, engine::Rgb colour) {
    for (int thrown = 0; thrown < kGems; ++thrown) {
        // The picture takes the colour, while the node around it takes the movement, spin and
        // scale and removes itself after half a second. If the picture can't be made, the throw
        // ends there.
        EntityNode* picture = AssetFactory::create("hud/hud_play", "GemParticle");
        if (!picture) return;
        picture->setColor(colour);
        EntityNode* gem = EntityNode::create();
        gem->setAnchorPoint({0.5f, 0.5f});
        gem->setPosition(x, y);
        gem->addChild(picture);

        const engine::Vec2 way{randomBetween(-kGemReach.x, kGemReach.x), randomBetween(-kGemReach.y, kGemReach.y)};
        const float spin = randomBetween(-kGemSpin, kGemSpin);
        const float scale = randomBetween(1, kGemLargestScale);
        gem->runAction(sequence(
            spawn(moveBy(kGemSeconds, way), rotateBy(kGemSeconds, spin), scaleTo(kGemSeconds, scale)), removeSelf()));
        addChild(gem);
    }
}

// The ways on

void VictoryWnd::btnClose() {
    if (_fromDailyQuests) {
        openMenuWithDailyQuests();
    } else {
        openMenu();
    }
    onClose();
}

void VictoryWnd::btnContinue() {
    // A level started from the daily quests leads back to them, not to the next level.
    if (_fromDailyQuests) return btnClose();
    onClose();
    // playNext still reads `_level` and `_chapter`, so the window has to outlive the call to
    // onClose.
    playNext();
}

void VictoryWnd::playNext() {
    if (const ConfLevel* next = findNextLevel(_chapter, *_level)) {
        startLevelOrOfferLives(*next, _chapter, false);
    } else {
        openMenuAtNextChapter();
    }
}

}  // namespace game
