// Where an object's view stands, and what it shows.
#include <algorithm>

#include "board/object_data.h"
#include "board/rule.h"
#include "board_view/board_view_host.h"
#include "board_view/object_view.h"
#include "board_view/stagecraft.h"
#include "display/assets/asset_factory.h"
#include "display/assets/asset_manager.h"
#include "display/node_utils.h"
#include "engine/actions/actions.h"
#include "engine/render/shader.h"
#include "records/board/object_kinds.h"
#include "records/board/power.h"
#include "records/economy/jewelry.h"
#include "resources/config_manager.h"

namespace game {

using namespace engine::actions;
using engine::Vec2;

namespace {

constexpr uint32_t kMulticolorId = configId("@chip/multicolor");
constexpr uint32_t kThinWeedId = configId("@chip/weed1");
constexpr uint32_t kThickWeedId = configId("@chip/weed2");
constexpr uint32_t kVerticalLineId = configId("@power/v-line");
constexpr uint32_t kHorizontalLineId = configId("@power/h-line");

// Out of 255, so about 59 percent opaque.
constexpr uint8_t kThinWeedOpacity = 150;
constexpr float kLineMarkOffset = 5;
constexpr int kOverPicture = 1;
constexpr int kUnderPicture = -1;
constexpr int kLongestSwayHeadStartSeconds = 10;

constexpr Vec2 kBonusBadgeOffset{-23, -23};
constexpr float kBadgePopSeconds = 0.2f;
constexpr float kBadgePopScale = 1.2f;
/// All badges are drawn after the objects, and all their numbers after those: two batches, however many there are.
constexpr int kBadgeGlobalZ = 1;
constexpr int kBadgeNumberGlobalZ = 2;

// Thick weed worn down to its last hit point is drawn like thin weed; with two or more left it
// stays opaque.
bool looksLikeThinWeed(const ObjectData& object) {
    return object.getKindId() == kThinWeedId || (object.getKindId() == kThickWeedId && object.getHP() == 1);
}

/// The rarity of the jewel in a box; null for any other object.
const ConfRarity* rarityInside(const ObjectData& object) {
    // The first piece of loot alone decides. The emptiness test must come before front(), and the
    // exact type test further down is what permits the static_cast.
    if (!object.getConfig()->isExactly<ConfBox>() || object.getLoot().empty()) return nullptr;
    const auto* stock = ConfigManager::getInstance().expect<ConfBase>(object.getLoot().front().proto_id);
    auto* host = dynamic_cast<BoardViewHost*>(&BoardHost::getInstance());
    if (!host || !stock || !stock->isExactly<ProtoJewelry>()) return nullptr;
    return host->getRarity(static_cast<const ProtoJewelry&>(*stock));
}

}  // namespace

bool isMulticolor(const ConfObject* conf) {
    return conf && conf->id == kMulticolorId;
}

// The parameter is moved into _object, which is declared before _layer and so is ready when the
// layer is read from it. The layer is copied because getLayer() must still answer after a dying
// view has let go of its object.
ObjectView::ObjectView(ObjectRef object)
    : _object(std::move(object)), _cellSize(Rule::getInstance().getCellSize()), _layer(_object->getLayer()) {
    // Hands the view's opacity on to its children, so that the fade in diePlainly() takes the
    // picture and its overlays along.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setAnchorPoint(kMiddleAnchor);
    setContentSize(_cellSize);
    updateChipSprite();
    addPower();
    updatePosition();
    listen<engine::AccelerationListener>()->onSample = [this](const auto& sample) { onAcceleration(sample); };
}

// Place

void ObjectView::placeAt(Vec2 origin) {
    _origin = origin;
    setPosition(origin);
}

// A view that has let go of its object stays where it is, since there is no cell left to ask for.
void ObjectView::updatePosition() {
    if (!_object) return;
    setLocalZOrder(kResting);
    setRotation(0);
    placeAt(cellCenter(_cellSize, _object->getX(), _object->getY()));
}

// Keeps the touch point in the parent's space, the space of _origin. It must run before
// followToTouch(), which measures the drag from here.
void ObjectView::startFollow(Vec2 worldPoint) {
    if (getParent()) _followStart = getParent()->convertToNodeSpace(worldPoint);
}

void ObjectView::followToTouch(Vec2 worldPoint) {
    if (!getParent()) return;
    const Vec2 drag = getParent()->convertToNodeSpace(worldPoint) - _followStart;
    // Counts from _origin and not from the present position, so repeated calls do not add up. In a
    // cell 80 wide, a drag of 100 to the right moves the view by 40, and one of 30 by 30.
    setPosition(_origin + drag.normalized() * std::min(drag.length(), _cellSize.width / 2));
    setLocalZOrder(kDragged);
}

// The picture

MovieClipNode* ObjectView::getClip() const {
    return dynamic_cast<MovieClipNode*>(_picture.get());
}

// Brings the picture in line with the object's kind: drops an outdated one, builds a new one if
// none is left, then decides what moves it on. Kinds with `animation` play by themselves, those
// with `acceleration` move with the tilt, and other clips stand on the frame for their hit points.
void ObjectView::updateChipSprite() {
    if (!_object) return;
    if (_picture && _object->isConfigChanged()) {
        _picture->removeFromParent();
        _picture.reset();
        _object->clearConfigChanged();
    }

    const ConfObject& conf = *_object->getConfig();
    if (conf.view.lib.empty()) return;
    // The appear view has precedence. If it yields no picture, _picture is still null and the next
    // line builds the ordinary one.
    if (!_picture && !conf.appear_view.linkid.empty()) createAppearView();
    if (!_picture) createView(conf.view);
    if (!_picture) return;

    if (conf.animation) {
        _picture->scheduleUpdate();
    } else if (conf.acceleration) {
        // Only the sway moves the clip on. Each starts somewhere else, so that neighbours do not sway in step.
        _picture->unscheduleUpdate();
        _picture->update(static_cast<float>(randomWhole(1, kLongestSwayHeadStartSeconds)));
    } else if (MovieClipNode* clip = getClip()) {
        clip->pauseClip();
        showHitPoints();
    }
}

// Plays the kind's appear view to its end and then puts the ordinary picture in its place. A
// picture that is no clip has no end to wait for and gets no callback.
void ObjectView::createAppearView() {
    showPicture(AssetFactory::create(_object->getConfig()->appear_view), PlayMode::StopAtEnd);
    MovieClipNode* clip = getClip();
    if (!clip) return;
    const auto showOwnPicture = [this](MovieClipNode* ended) {
        MovieClipNode::removeMovieClipFromParent(ended);
        _picture.reset();
        // The object may have died while the clip was playing; then no new picture follows.
        if (_object) createView(_object->getConfig()->view);
    };
    clip->setOnEndCallback(showOwnPicture, PlayMode::StopAtEnd);
}

void ObjectView::createView(const ResourceRef& ref) {
    if (!_object) return;
    const ConfObject* conf = _object->getConfig();
    // The play mode is cast straight from the number in the kind's record, so the values of
    // PlayMode and the records must agree.
    showPicture(createPicture(ref), static_cast<PlayMode>(conf->animation_type));
    if (isMulticolor(conf)) NodeUtils::flickeringFx(_picture, conf, true, false);
}

EntityNode* ObjectView::createPicture(const ResourceRef& ref) const {
    const AssetSymbol* symbol = ifIsBoxUseSpecialSymbol(AssetManager::getInstance().getAssetSymbol(ref));
    // The lookup by reference logs the name that is missing.
    return symbol ? AssetFactory::create(symbol) : AssetFactory::create(ref);
}

// Gives back the symbol it was handed whenever a step finds nothing: no object, no rarity, or no
// icon for that rarity.
const AssetSymbol* ObjectView::ifIsBoxUseSpecialSymbol(const AssetSymbol* symbol) const {
    const ConfRarity* rarity = _object ? rarityInside(*_object) : nullptr;
    const AssetSymbol* icon = rarity ? AssetManager::getInstance().getAssetSymbol(rarity->icon) : nullptr;
    return icon ? icon : symbol;
}

// Does not take an earlier picture off the view. updateChipSprite() and the appear clip's callback
// therefore remove theirs before a new one is shown.
void ObjectView::showPicture(EntityNode* picture, PlayMode mode) {
    _picture = picture;
    if (!picture) return;
    picture->setPosition(center());
    addChild(picture, 0);
    if (MovieClipNode* clip = getClip()) {
        // Rewinds the clip and holds it while the mode is set, so that it plays from its first
        // frame.
        freeze(*clip);
        clip->setPlayMode(mode);
        clip->resumeClip();
    }
}

/// Frame k of a clip is the look at k + 1 hit points.
void ObjectView::showHitPoints() {
    MovieClipNode* clip = getClip();
    // Three hit points give frame 2, and one gives frame 0. The count is unsigned: without the
    // lower bound of 1, a count of 0 would wrap round to a huge frame number.
    if (clip && _object) clip->setFrame(std::max(_object->getHP(), 1u) - 1);
}

void ObjectView::playAnimation() {
    if (MovieClipNode* clip = getClip()) {
        clip->setPlayMode(PlayMode::Restart);
        clip->setFrame(0);
        clip->resumeClip();
    }
}

void ObjectView::updateFlickering(float phase) {
    if (_picture) _picture->getGLProgramState()->setUniformFloat("u_ctime", phase);
}

void ObjectView::onAcceleration(const engine::Acceleration& sample) {
    // Samples for kinds that do not sway are dropped, so their tilt never becomes ready.
    if (_object && _object->getConfig()->acceleration) _tilt.addSample(sample);
}

void ObjectView::update(float seconds) {
    if (!_picture || !_object) return;
    // Checked on every update, so thick weed turns translucent soon after it falls to one hit
    // point, without being told.
    const uint8_t opacity = looksLikeThinWeed(*_object) ? kThinWeedOpacity : kOpaque;
    if (_picture->getOpacity() != opacity) _picture->setOpacity(opacity);

    const ConfObject& conf = *_object->getConfig();
    if (conf.acceleration && !conf.animation && !_object->isPrepareToDie()) {
        // The clip runs on only while the shown tilt lags behind its target, and stops once they
        // are within a degree. The tilt itself advances in either case, or the lag would never
        // close.
        if (_tilt.isSwaying()) _picture->update(seconds);
        _tilt.advance(seconds);
    }
}

// What lies over and under the picture

void ObjectView::addPower() {
    // The vector shares in the overlays, so they must leave the view before it is cleared;
    // clearing alone would leave them among its children.
    for (EntityNode* overlay : _powerOverlays) overlay->removeFromParent();
    _powerOverlays.clear();
    if (!_object || _object->getPowers().empty()) return;

    playSfx("sound/sfx/addpower.ogg");
    for (const ConfPower* power : _object->getPowers()) {
        // A vertical line's mark is shifted by 5 along x and a horizontal one's by -5 along y. The
        // part under the picture gets the opposite shift, so the two halves lie 10 apart; other
        // powers stay centred.
        const Vec2 offset{power->id == kVerticalLineId ? kLineMarkOffset : 0,
                          power->id == kHorizontalLineId ? -kLineMarkOffset : 0};
        addPowerOverlay(*power, power->on_chip_rref, offset, kOverPicture, 1);
        addPowerOverlay(*power, power->under_chip_rref, -offset, kUnderPicture, power->under_scale);
    }
}

// Adds one mark that grows from nothing to `scale`. An empty reference means that the power has no
// mark on this side of the picture. The glow technique comes from the object's kind, not from the
// power.
void ObjectView::addPowerOverlay(const ConfPower& power, const ResourceRef& ref, Vec2 offset, int depth, float scale) {
    EntityNode* overlay = ref.lib.empty() ? nullptr : AssetFactory::create(ref);
    if (!overlay) return;
    overlay->setPosition(center() + offset);
    if (power.use_material) applyGlow(*overlay, _object->getConfig()->glow_material);
    overlay->setScale(0);
    overlay->runAction(scaleTo(boardRules().spawn_power_duration, scale));
    addChild(overlay, depth);
    _powerOverlays.emplace_back(overlay);
}

void ObjectView::addLensFlare(EntityNode* flare) {
    if (!flare) return;
    flare->setPosition(center());
    addChild(flare);
}

void ObjectView::addBonusBadge() {
    _bonusBadge = AssetFactory::create(kBoardLibrary, "BonusBadge");
    // After a failure the member stays null, so the next updateBonus() that needs a badge tries
    // again.
    if (!_bonusBadge) return;
    _bonusBadge->setPosition(center() + kBonusBadgeOffset);
    addChild(_bonusBadge, kOverPicture);
    _bonusBadge->setGlobalZOrder(kBadgeGlobalZ);
    if (Node* number = _bonusBadge->findChildByName("txt_amount")) number->setGlobalZOrder(kBadgeNumberGlobalZ);
}

// The badge is built when first needed and afterwards only hidden, never removed. A bonus of 1
// with no doppelganger shows nothing; a bonus of 1 with a doppelganger count of 2 shows 3.
void ObjectView::updateBonus() {
    if (!_object) return;
    const bool countsDouble = _object->getBonus() >= 2 || _object->getDoppelganger() > 0;
    if (countsDouble && !_bonusBadge) addBonusBadge();
    if (!_bonusBadge) return;
    _bonusBadge->setVisible(countsDouble);
    if (!countsDouble) return;

    showText(*_bonusBadge, "txt_amount", std::to_string(_object->getBonus() + _object->getDoppelganger()));
    // An earlier pop may still be running, and two at once would both drive the scale.
    _bonusBadge->stopAllActions();
    const auto popTo = [](float scale) { return ease(easing::backOut, scaleTo(kBadgePopSeconds, scale)); };
    // Swells to 1.2 and returns to 1, each in 0.2 seconds, so the pop takes 0.4 seconds in all.
    _bonusBadge->runAction(sequence(popTo(kBadgePopScale), popTo(1)));
}

}  // namespace game
