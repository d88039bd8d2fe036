/*
 * Compares the model with the view, object by object, and names the first mismatch. faultOf()
 * looks up an object's view by id and checks in turn its link, visibility, place, picture and
 * powers, then applies stricter rules on pose and hit points if the view has no running actions. A
 * final count over the node tree finds views beyond those the objects need.
 */
#include "support/board_view/view_invariant.h"

#include <algorithm>
#include <cmath>

#include "board/rule.h"
#include "display/assets/asset_factory.h"
#include "records/board/object_kinds.h"
#include "records/board/power.h"

namespace support {
namespace {

using namespace game;

constexpr float kChosenScale = 1.2f;

bool isAbout(float value, float expected) {
    return std::abs(value - expected) < 0.01f;
}

bool showsKind(const ObjectView& view, const ObjectData& object) {
    const ConfObject& kind = *object.getConfig();
    const EntityNode* picture = view.getPicture();
    if (kind.view.lib.empty()) return !picture;
    if (!picture || !picture->isVisible()) return false;
    // A box with loot passes with any visible picture, since it may show the loot and not the
    // kind's own.
    const bool mayShowLoot = kind.isExactly<ConfBox>() && !object.getLoot().empty();
    return mayShowLoot || picture->getSymbolHash() == kind.view.hash ||
           (!kind.appear_view.linkid.empty() && picture->getSymbolHash() == kind.appear_view.hash);
}

bool showsPowers(const ObjectView& view, const ObjectData& object) {
    // Order counts: each power gives its upper mark, then its lower one, and marks without a
    // library are left out. A power with both and one with only a lower mark give three hashes.
    std::vector<uint32_t> expected;
    for (const ConfPower* power : object.getPowers()) {
        for (const ResourceRef* mark : {&power->on_chip_rref, &power->under_chip_rref}) {
            if (!mark->lib.empty()) expected.push_back(mark->hash);
        }
    }
    std::vector<uint32_t> shown;
    for (const EntityNode* overlay : view.getPowerOverlays()) shown.push_back(overlay->getSymbolHash());
    return shown == expected;
}

bool showsHitPoints(const ObjectView& view, const ObjectData& object) {
    const ConfObject& kind = *object.getConfig();
    auto* clip = dynamic_cast<MovieClipNode*>(view.getPicture());
    // Hit points are compared only while the kind's own clip is showing and has no animation or
    // acceleration set; other cases pass unchecked.
    if (!clip || kind.hp < 2 || kind.animation || kind.acceleration || clip->getSymbolHash() != kind.view.hash) {
        return true;
    }
    MovieClipNode* expected = AssetFactory::createMovieClip(kind.view);
    // Frames start at 0, so three hit points mean frame 2. Comparing key frames layer by layer
    // lets frames that share them count as equal.
    expected->setFrame(object.getHP() - 1);
    for (size_t i = 0; i < clip->getLayerCount(); ++i) {
        if (clip->getMclipLayer(i).getCurrentKeyFrame() != expected->getMclipLayer(i).getCurrentKeyFrame())
            return false;
    }
    return true;
}

/// Null when all is well.
const char* faultOf(const GridView& grid, const ObjectData& object) {
    const ObjectView* view = grid.getObjectById(object.getId());
    if (!view || view->getObject().get() != &object) return "has no view";
    if (!view->getParent() || !view->isVisible()) return "is hidden";

    const engine::Vec2 center = grid.convertDataPositionToViewPosition(object.getX(), object.getY());
    const float distance = view->getPosition().distanceTo(center);
    if (view->getOrigin() != center) return "rests elsewhere";
    // With a cell 80 high, even a moving view may be at most 40 from the centre, in any direction.
    if (distance > Rule::getInstance().getCellSize().height / 2) return "is outside its cell";
    if (!showsKind(*view, object)) return "shows another kind";
    if (!showsPowers(*view, object)) return "shows other powers";
    // Running actions may scale, turn or fade a view for the moment, so the checks below are for
    // views without them.
    if (view->getNumberOfRunningActions() > 0) return nullptr;

    const float scale = view->getScaleX();
    if (!isAbout(distance, 0)) return "is off its cell's centre";
    if (!isAbout(view->getScaleY(), scale) || !(isAbout(scale, 1) || isAbout(scale, kChosenScale))) return "is scaled";
    // The remainder is the offset from the nearest full turn: 720 becomes 0 and 359.995 about
    // -0.005, and both pass.
    if (!isAbout(std::remainder(view->getRotation(), 360.0f), 0)) return "is turned";
    if (view->getOpacity() != engine::Node::kOpaque) return "is faded";
    return showsHitPoints(*view, object) ? nullptr : "shows other hit points";
}

/// Views on screen that draw an object; a dying one has let go of its own.
size_t countViews(const engine::Node& node) {
    // The search stops at an object view, so views nested inside one are not counted.
    if (const auto* view = dynamic_cast<const ObjectView*>(&node)) return view->getObject() ? 1 : 0;
    size_t count = 0;
    for (const engine::Node* child : node.getChildren()) count += countViews(*child);
    return count;
}

}  // namespace

testing::AssertionResult viewShowsBoard(const GridView& view, const GridData& board) {
    for (const ObjectRef& object : board.getObjects()) {
        if (const char* fault = faultOf(view, *object)) {
            return testing::AssertionFailure() << object->getConfig()->strid << " at (" << object->getX() << ", "
                                               << object->getY() << ") " << fault;
        }
    }
    const size_t views = countViews(*view.getRoot());
    // Every object has passed by now, so a different total reveals views left over or doubled.
    if (views != board.getObjects().size()) {
        return testing::AssertionFailure() << views << " views for " << board.getObjects().size() << " objects";
    }
    return testing::AssertionSuccess();
}

bool isAtRest(const GridView& view) {
    return std::all_of(view.getObjects().begin(), view.getObjects().end(),
                       [](const auto& entry) { return entry.second->getNumberOfRunningActions() == 0; });
}

}  // namespace support
