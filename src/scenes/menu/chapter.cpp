/*
 * Builds a pillar's view and derives its look from its place on the track. shift() moves the view
 * sideways, wraps it at the ends and then computes scale and height from the distance to the
 * centre slot. The track's slots and MAX_PILLARS must be set before the first shift(), though not
 * before a pillar is built. The lock clip is brought up to date separately, on each update.
 */
#include "scenes/menu/chapter.h"

#include <algorithm>
#include <cmath>

#include "display/assets/asset_factory.h"
#include "display/node_utils.h"
#include "engine/director.h"
#include "kavrel/log.h"
#include "records/economy/chapters.h"
#include "windows/menu/chapter_arrow.h"

namespace game {
namespace {

constexpr float kPillarGlobalZ = 100;
constexpr float kPictureGlobalZ = 101;
/// Points upwards for each point away from the centre.
constexpr float kRise = 0.3f;
constexpr size_t kLockLayers[] = {1, 2};

/// The track begins a third of a screen before its first slot.
float wrapAroundTrack(float x, float screenWidth) {
    // With slots from 100 to 900 and a screen 600 wide, the track runs from -100 to 900: 920
    // becomes -80, and -130 becomes 870. It wraps only once, so a single move must be shorter than
    // the track.
    const float left = std::trunc(trackSlot(0).position.x - screenWidth / 3);
    const float right = std::trunc(_coords.back().position.x);
    if (x > right) return left + (x - right);
    if (x < left) return right - (left - x);
    return x;
}

}  // namespace

unsigned center_crystal_idx() {
    // Gives slot 1 for 3 or 4 pillars and slot 2 for 5 or 6. Below 3 the unsigned subtraction
    // wraps round to a huge index.
    return (MAX_PILLARS - 3) / 2 + 1;
}

const TrackPoint& trackSlot(size_t index) {
    KAVREL_ASSERT(index < _coords.size());
    return _coords[index];
}

Chapter::Chapter(const ConfChapter* conf) : _conf(conf) {
    KAVREL_ASSERT(conf);
    init();
}

void Chapter::init() {
    _view = EntityNode::create();
    _view->setName("container");
    _view->setGlobalZOrder(kPillarGlobalZ);

    EntityNode* pillar = AssetFactory::create("hud/hud", "Container");
    // Without the asset the container stays empty and the bounds keep their default.
    if (!pillar) return;
    pillar->setName("pillar");
    if (auto* name = dynamic_cast<engine::Label*>(pillar->findChildByName("tf_name"))) name->setString(_conf->name);
    if (auto* holder = dynamic_cast<EntityNode*>(pillar->findChildByName("cont"))) {
        if (EntityNode* picture = AssetFactory::create(_conf->image)) holder->fitImage(picture, true);
        holder->setGlobalZOrder(kPictureGlobalZ);
    }
    _view->addChild(pillar);
    // Measured once at full scale; shift() does not renew it.
    _bounds = NodeUtils::getBoundingBoxWithChilds(_view.get());
}

void Chapter::shift(float dx) {
    const float width = engine::Director::getInstance().getVisibleSize().width;
    // A move of 0 skips the wrapping and only refreshes scale and height.
    if (dx != 0) _view->setPositionX(wrapAroundTrack(_view->getPosition().x + dx, width));

    const engine::Vec2 centre = trackSlot(center_crystal_idx()).position;
    // Capped at the screen's width so that the scale stops at 0 instead of turning negative. At
    // 150 from a centre of height 200, on a screen 600 wide, the scale is 0.75 and the height 200
    // * 1.25 + 45 = 295.
    const float distance = std::min(std::abs(centre.x - _view->getPosition().x), width);
    _view->setScale(1 - distance / width);
    _view->setPositionY(centre.y * (1 + distance / width) + kRise * distance);
}

void Chapter::updateLocked() {
    if (!lockClip) return;
    if (isChapterOpen(_conf)) {
        lockClip->setGLProgramState(nullptr);
        lockClip->resumeClip();
        for (const size_t layer : kLockLayers) lockClip->layerOff(layer);
        return;
    }
    if (_conf->open_condition.under_construction == 1) lockClip->stopClip();
    // Once pauseClip() below has run, later frames stop here, so the closed look is set up once
    // and lasts until the chapter opens.
    if (lockClip->isPaused()) return;
    for (const size_t layer : kLockLayers) lockClip->layerOn(layer);
    lockClip->pauseClip();
    lockClip->setTime(0);
    NodeUtils::sepiaFx(lockClip.get(), true, true);
}

}  // namespace game
