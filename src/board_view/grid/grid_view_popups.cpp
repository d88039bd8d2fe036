// What is shown over the board: banners, scores and sparks.
#include "board/grid_data.h"
#include "board/rule.h"
#include "board_view/grid_view.h"
#include "board_view/stagecraft.h"
#include "display/assets/asset_factory.h"
#include "display/effects/flourishes.h"
#include "display/node_utils.h"
#include "engine/actions/actions.h"
#include "engine/render/motion_streak.h"
#include "engine/render/texture_cache.h"
#include "resources/localization.h"

namespace game {

using namespace engine::actions;
using engine::Vec2;

namespace {

constexpr uint32_t kFirstCombo = 2;
constexpr float kScoreSeconds = 0.4f;

constexpr float kNoticeSeconds = 0.7f;
constexpr float kNoticeStartScale = 0.5f;
constexpr float kNoticeEndScale = 1.2f;

constexpr float kTrailFadeSeconds = 0.3f;
constexpr float kTrailMinSegment = 1;
constexpr float kTrailWidth = 12;
constexpr engine::Rgb kTrailColor{255, 225, 108};

/// Null if the banner is missing.
MovieClipNode* createComboBanner(uint32_t combo) {
    const std::string language = LocalizationManager::getInstance().getLocaleShortString();
    MovieClipNode* banner = createOneShotClip(kPopupLibrary, "ComboPopup_" + language);
    // Only the child for this combo stays visible: for combo 3 with a max_combo of 5, number3 is
    // shown while number2, number4 and number5 are hidden. The test of `banner` also ends the loop
    // when the clip is missing.
    for (uint32_t number = kFirstCombo; banner && number <= boardRules().max_combo; ++number) {
        if (auto* node = banner->findChildByName("number" + std::to_string(number))) node->setVisible(number == combo);
    }
    return banner;
}

void explode(engine::Node& particle) {
    if (MovieClipNode* explosion = createOneShotClip(kPopupLibrary, "ParticleExplode")) {
        explosion->setPosition(particle.getPosition());
        particle.getParent()->addChild(explosion);
    }
    // Removed last, since the explosion takes its place and its parent from the particle.
    particle.removeFromParent();
}

}  // namespace

void GridView::addToMiddle(engine::Node& popup) {
    popup.setPosition(_boardSize.width / 2, _boardSize.height / 2);
    _root->addChild(&popup);
}

void GridView::comboPopupIfNeed() {
    const uint32_t combo = _data->getCombo();
    if (combo < kFirstCombo) return;
    // no_combo_anim drops the banner, but the sound plays all the same.
    if (MovieClipNode* banner = boardRules().no_combo_anim ? nullptr : createComboBanner(combo)) addToMiddle(*banner);
    // The sound files count from 1, so combo 2 plays combo1.ogg.
    playSfx("sound/sfx/combo" + std::to_string(combo - 1) + ".ogg");
}

void GridView::scorePopup(const ObjectView& view) {
    const ObjectRef& object = view.getObject();
    if (!object || object->getScore() == 0 || !object->isPrepareToDie()) return;
    // An object worth 60 gives 180 at combo 3.
    EntityNode* popup = createScorePopup(object->getScore() * _data->getCombo());
    if (!popup) return;

    popup->setPosition(view.getPosition() + Vec2{0, _cellSize.height / 4});
    _effectsLayer->addChild(popup);
    // The popup climbs for the whole 0.4 s, stays opaque for the first 0.2 s and fades over the
    // last 0.2 s.
    popup->runAction(sequence(spawn(moveBy(kScoreSeconds, {0, _cellSize.height / 2}),
                                    sequence(delay(kScoreSeconds / 2), fadeOut(kScoreSeconds / 2))),
                              removeSelf()));
}

void GridView::notification(const std::string& text) {
    EntityNode* notice = AssetFactory::create("hud/hud", "AlertAnnouncement");
    if (!notice) return;
    addToMiddle(*notice);
    showText(*notice, "txt_description", text);
    notice->setScale(kNoticeStartScale);
    notice->runAction(sequence(ease(easing::bounceOut, scaleTo(kNoticeSeconds, kNoticeEndScale)), removeSelf()));
}

// Without a view for the id nothing flies and `done` is not called.
void GridView::throwFly(uint32_t id, Vec2 from, float wait, Callback done) {
    if (const ObjectView* view = getObjectById(id)) {
        throwFly(NodeUtils::getBoundingBoxWithChilds(view).center(), from, wait, std::move(done));
    }
}

// `from` is a point in world space, `to` one in the space of the effects layer.
void GridView::throwFly(Vec2 to, Vec2 from, float wait, Callback done) {
    EntityNode* particle = AssetFactory::create("effects", "fly_particle");
    // This comes before lockUntilCalled(), so a missing particle leaves no lock behind.
    if (!particle) return;
    auto* trail = engine::make<engine::MotionStreak>(kTrailFadeSeconds, kTrailMinSegment, kTrailWidth, kTrailColor,
                                                     engine::TextureCache::getInstance().addImage("shadow.png"));
    const Vec2 start = _effectsLayer->convertToNodeSpace(from);
    trail->setPosition(start);
    particle->setPosition(start);
    _effectsLayer->addChild(trail);
    _effectsLayer->addChild(particle);

    // One path serves both nodes, so the trail keeps to the particle through the wait and the
    // flight.
    const engine::Action path = sequence(delay(wait), flight(start, to));
    const auto arrive = [particle, done] {
        explode(*particle);
        if (done) done();
    };
    // lockUntilCalled() runs while the sequence is built, so the hold covers the wait too and ends
    // on arrival. The trail then lives on for 0.3 s, the time its last stretch needs to fade.
    trail->runAction(sequence(path, call(lockUntilCalled()), delay(kTrailFadeSeconds), removeSelf()));
    particle->runAction(sequence(path, call(arrive)));
}

}  // namespace game
