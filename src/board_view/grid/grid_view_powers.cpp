// Lightning, bombs and blasts. What they strike is shown flying away as a copy, while the model removes the object.
#include <algorithm>
#include <cmath>
#include <utility>

#include "board/grid_data.h"
#include "board/rule.h"
#include "board_view/grid_view.h"
#include "board_view/stagecraft.h"
#include "display/clips/movie_clip_node.h"
#include "display/effects/effects_emitter.h"
#include "engine/actions/actions.h"
#include "engine/director.h"
#include "records/board/power.h"

namespace game {

using namespace engine::actions;
using engine::Action;
using engine::Vec2;

namespace {

constexpr int kEndlessLineSegments = 7;
constexpr std::array kLightningScales{0.8f, 1.0f, 1.2f};
/// By the number of cells that they span, from 1.
constexpr std::array kChainBolts{"Light01Blue", "Light02Blue", "Light03Blue"};
constexpr float kSecondsBetweenStrikes = 0.1f;
constexpr float kStrikeSeconds = 0.3f;
constexpr float kSparkLineWidthScale = 0.5f;
/// An emitter is run for this long at once, so that its first sparks show in the same frame.
constexpr float kSparkHeadStartSeconds = 0.01f;

constexpr float kWeakestBombPush = 40;
constexpr float kStrongestBombPush = 60;
constexpr float kSmokeDelay = 0.2f;

/// How long a copy lives, and how far it has faded by then.
constexpr float kCopySeconds = 0.6f;
// Out of 255, so a copy is still about 78% opaque when it is removed.
constexpr uint8_t kCopyEndOpacity = 200;

Vec2 toVector(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// The rotation of a node that is drawn along +x and is to point this way.
float rotationAlong(Vec2 direction) {
    // atan2 counts counterclockwise and a node's rotation clockwise, hence the minus: a way of {0,
    // 1}, straight up, gives -90.
    return -runtime::toDegrees(std::atan2(direction.y, direction.x));
}

bool isPlainMortal(const ObjectData* object) {
    return object && object->getConfig()->is_mortal && object->getPowers().empty();
}

bool strikesAcrossBoard(const ConfPower& power) {
    // This relies on the order of the enum: an action inserted between TransformAlike and
    // HitCommonest would count as well.
    return power.action >= EnumPowerAction::TransformAlike && power.action <= EnumPowerAction::HitCommonest;
}

Action swell() {
    constexpr float kSeconds = 0.4f;
    constexpr float kFactor = 1.4f;
    return scaleBy(kSeconds, kFactor);
}

Action spinAndDouble(float seconds) {
    // The draw can give -1, 0 or 1, and only -1 turns the copy backwards.
    return spawn(scaleBy(seconds, 2), rotateBy(seconds, randomWhole(-1, 1) < 0 ? -kFullTurn : kFullTurn));
}

Action flyOff() {
    constexpr float kReach = 200;
    constexpr float kDownwardReach = 220;
    constexpr float kLowestLeap = 200;
    constexpr float kHighestLeap = 300;

    // Values in braces are evaluated from left to right, so x is drawn before y, and the leap
    // after both. The order matters for what later draws from the same stream.
    const Vec2 way{randomBetween(-kReach, kReach), randomBetween(-kDownwardReach, kReach)};
    return spawn(jumpBy(kFlightSeconds, way, randomBetween(kLowestLeap, kHighestLeap)),
                 rotateBy(kCopySeconds, kFullTurn), fadeTo(kCopySeconds, kCopyEndOpacity));
}

/// One step along each axis that leads away from the bomb; up and right from the bomb's own cell.
Vec2 awayFrom(CellPoint bomb, CellPoint cell) {
    if (cell == bomb) return {1, 1};
    // A cell at (5, 5) and a bomb at (3, 6) give {1, -1}. A diagonal push is therefore about 1.4
    // times as long as a straight one.
    return toVector(std::clamp(cell.x - bomb.x, -1, 1), std::clamp(cell.y - bomb.y, -1, 1));
}

}  // namespace

void GridView::showPower(const ObjectData& carrier, const ConfPower& power,
                         const std::vector<EventTree::EventNode>& consequences) {
    const auto [x, y] = carrier.getPosition();
    const std::string& material = carrier.getConfig()->glow_material;
    for (const ConfLine& line : power.line) {
        throwLightning(x + line.offset_x, y + line.offset_y, toVector(line.x, line.y),
                       line.length < 0 ? kEndlessLineSegments : line.length, material);
    }

    Cells struck;
    Cells inRadius;
    for (const EventTree::EventNode& node : consequences) {
        if (!node.object || !node.cause || node.cause->id != power.id) continue;
        const CellPoint cell = struck.emplace_back(node.object->getPosition());
        // This is the straight-line distance in cells: with a radius of 2, a cell 2 to the side is
        // in, and one 2 to the side and 2 up, at 2.83, is out.
        if (toVector(cell.x - x, cell.y - y).length() <= power.radius) inRadius.push_back(cell);
    }
    if (power.radius > 0 && !inRadius.empty()) throwBomb(x, y, static_cast<int>(power.radius), inRadius);
    if (strikesAcrossBoard(power) && !struck.empty()) throwMulticolor(x, y, struck, material);
}

// The effects layer holds the copy, so each caller here ends the copy's action with removeSelf().
EntityNode& GridView::addPictureCopy(const ObjectData& object) {
    // A kind without a picture has an empty copy, so that what the effect draws and how long it holds do not hang on
    // the art.
    EntityNode* copy = createPictureOf(*object.getConfig());
    if (!copy) copy = EntityNode::create();
    copy->setPosition(centerOf(object.getPosition()));
    _effectsLayer->addChild(copy);
    return *copy;
}

void GridView::throwChipDie(int x, int y) {
    const ObjectData* object = getMovableObject({x, y});
    if (!isPlainMortal(object) || object->getConfig()->nothrow) return;
    addPictureCopy(*object).runAction(sequence(spawn(flyOff(), swell()), removeSelf()));
}

// Lightning

void GridView::throwLightning(int x, int y, Vec2 direction, int length, const std::string& material) {
    direction = direction.normalized();
    const Vec2 stride{direction.x * _cellSize.width, direction.y * _cellSize.height};
    float strikeWait = 0;
    for (int segment = 0; segment < length; ++segment) {
        // The start cell itself is passed over: from (2, 3) along {1, 0} the segments reach (3,
        // 3), (4, 3) and so on, up to the first place without a cell.
        const auto reach = static_cast<float>(segment + 1);
        const Vec2 end = toVector(x, y) + direction * reach;
        const CellPoint cell{static_cast<int>(end.x), static_cast<int>(end.y)};
        if (!_data->getCell(cell)) break;

        if (const ObjectData* object = getMovableObject(cell); isPlainMortal(object)) {
            strike(*object, strikeWait);
            // Only a struck object adds to the wait, so objects in the first and third cell with
            // nothing between them start at 0 and 0.1 s. The bolts are timed by distance instead.
            strikeWait += kSecondsBetweenStrikes;
        }
        if (MovieClipNode* bolt = addBolt("LightBolt", material, reach * boardRules().pause_between_dead)) {
            const float thickness = kLightningScales[randomWhole(0, kLightningScales.size() - 1)];
            bolt->setScaleY(segment % 2 == 0 ? thickness : -thickness);
            // Each bolt starts in the middle of the cell before the one it reaches, the first one
            // at the start cell.
            bolt->setPosition(centerOf({x, y}) + stride * (reach - 1));
            bolt->setRotation(rotationAlong(direction));
        }
    }
    // With x first, atan2 measures clockwise from straight up: {0, 1} gives 0 and {1, 0} gives 90,
    // the form of angle that emittLight reads.
    emittLight(x, y, runtime::toDegrees(std::atan2(direction.x, direction.y)));
    playSfx("sound/sfx/linebolt.ogg");
}

void GridView::strike(const ObjectData& object, float wait) {
    EntityNode& copy = addPictureCopy(object);
    // The spin draws before the flight, whatever order a compiler gives to the arguments of one call.
    Action spin = spinAndDouble(kStrikeSeconds);
    Action away = flyOff();
    // The lock is taken here, before the wait, and let go when the spin ends, so the flight off is
    // not covered by it.
    copy.runAction(sequence(delay(wait), std::move(spin), call(lockUntilCalled()), std::move(away), removeSelf()));
}

MovieClipNode* GridView::addBolt(const char* symbol, const std::string& material, float wait) {
    MovieClipNode* bolt = createOneShotClip("light", symbol);
    if (!bolt) return nullptr;
    applyGlow(*bolt, material);
    // The clip would otherwise run through its frames while it still waits unseen.
    bolt->pauseClip();
    bolt->setVisible(false);
    bolt->setTimeCompression(boardRules().time_compression_for_light);
    const auto show = [bolt] {
        bolt->resumeClip();
        bolt->setVisible(true);
    };
    bolt->runAction(sequence(delay(wait), call(show), call(lockUntilCalled())));
    _effectsLayer->addChild(bolt);
    return bolt;
}

void GridView::emittLight(int x, int y, float angle) {
    if (y > _data->getHeight() || x > _data->getWidth()) return;
    EffectsEmitter* emitter = takeLightningEmitter();
    if (!emitter) return;

    const engine::Size screen = engine::Director::getInstance().getVisibleSize();
    const engine::Size shown = sizeOf(_root);
    const engine::Size board = getUnscaledSize();
    const Vec2 cell = centerOf({x, y});
    // Rounding takes off the small error of atan2: 0, 180 and -180 are upright, 90 and -90 lie
    // flat.
    const bool upright = std::lround(angle) % 180 == 0;
    emitter->setScale(kSparkLineWidthScale, upright ? shown.height / screen.height : shown.width / screen.width);
    // The emitter sits halfway along the board in the cell's column or row, not at the cell
    // itself, so the length of the bolt plays no part.
    emitter->setPosition(upright ? Vec2{cell.x, board.height / 2} : Vec2{board.width / 2, cell.y});
    emitter->setRotation(angle);
    emitter->setPositionType(engine::PositionType::Free);
    emitter->resetSystem();
    emitter->update(kSparkHeadStartSeconds);
}

EffectsEmitter* GridView::takeLightningEmitter() {
    // They are taken in order, so all are busy when the last is.
    if (_lightningEmitters.back().busy) {
        for (LightningEmitter& entry : _lightningEmitters) entry.busy = false;
    }
    // An idle entry is sure to be found, so the result is read without a check: either the last
    // one is idle, or all have just been freed.
    LightningEmitter& idle = *std::find_if(_lightningEmitters.begin(), _lightningEmitters.end(),
                                           [](const LightningEmitter& entry) { return !entry.busy; });
    idle.busy = true;
    return idle.emitter;
}

void GridView::throwChainLightning(int x, int y, const Cells& cells, const std::string& material) {
    CellPoint from{x, y};
    float wait = 0;
    for (const CellPoint to : cells) {
        // The wait is raised first, so the first bolt waits one pause and the third three.
        wait += boardRules().pause_between_dead;
        const int distance = std::max(std::abs(from.x - to.x), std::abs(from.y - to.y));
        // From (1, 1) to (4, 2) the distance is 3, the larger of 3 and 1. A greater distance still
        // takes the bolt for 3, and 0 takes that for 1.
        const int span = std::clamp<int>(distance, 1, kChainBolts.size());
        if (MovieClipNode* bolt = addBolt(kChainBolts[span - 1], material, wait)) {
            const Vec2 way = centerOf(to) - centerOf(from);
            bolt->setPosition(centerOf(from));
            // The art for `span` cells is stretched to the real way: along a row, over 5 cells of
            // width 80, the span is 3, so the scale is 400 / 240, about 1.67.
            bolt->setScale(way.length() / (static_cast<float>(span) * _cellSize.width), randomWhole(0, 1) ? -1 : 1);
            bolt->setRotation(rotationAlong(way));
        }
        from = to;
    }
}

// Blasts

void GridView::throwBomb(int x, int y, int /*radius*/, const Cells& cells) {
    for (const CellPoint cell : cells) {
        const ObjectData* object = getMovableObject(cell);
        if (!object) continue;
        const Vec2 push = awayFrom({x, y}, cell) * randomBetween(kWeakestBombPush, kStrongestBombPush);
        addPictureCopy(*object).runAction(sequence(
            spawn(ease(easing::bounceOut, moveBy(kFlightSeconds, push)), swell(), rotateBy(kCopySeconds, kFullTurn)),
            removeSelf()));
    }
    _chipDieCells.push_back({x, y});

    const Vec2 center = centerOf({x, y});
    burst(_bombEmitter, center);
    // The smoke follows 0.2 s after the blast; `center` is held by value because this method has
    // returned by then.
    _root->runAction(sequence(delay(kSmokeDelay), call([this, center] { burst(_puffEmitter, center); })));
    playSfx("sound/sfx/bomb.ogg");
}

void GridView::throwMulticolor(int /*x*/, int /*y*/, const Cells& cells, const std::string& /*material*/) {
    for (const CellPoint cell : cells) {
        const ObjectData* object = getMovableObject(cell);
        // Unlike isPlainMortal, this lets immortal objects through: only powers keep an object
        // out.
        if (!object || !object->getPowers().empty()) continue;
        burst(_puffEmitter, centerOf(cell));
        addPictureCopy(*object).runAction(
            sequence(spawn(spinAndDouble(kCopySeconds), fadeTo(kCopySeconds, kCopyEndOpacity)), call(lockUntilCalled()),
                     removeSelf()));
    }
    playSfx("sound/sfx/multiblast.ogg");
}

}  // namespace game
