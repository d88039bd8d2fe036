// Objects on their way between cells: swaps, jumps, falls and portals.
#include <algorithm>
#include <cmath>
#include <utility>

#include "board/grid_data.h"
#include "board/lists.h"
#include "board/rule.h"
#include "board_view/grid_view.h"
#include "board_view/stagecraft.h"
#include "engine/actions/actions.h"

namespace game {

using namespace engine::actions;
using engine::Action;
using engine::Vec2;

namespace {

constexpr float kJoinSeconds = 0.3f;
/// How far each half stands from the middle of the cell in which they meet.
constexpr float kJoinOffsetInWidths = 0.25f;
constexpr float kPortalSpinSeconds = 0.5f;
constexpr float kBounceInCells = 0.15f;
constexpr float kSquashShareOfFall = 0.3f;
constexpr Vec2 kSquashScale{1.1f, 0.9f};

bool areHalves(const ObjectView& a, const ObjectView& b) {
    const ConfObject& first = *a.getObject()->getConfig();
    const ConfObject& second = *b.getObject()->getConfig();
    return contains(first.consists_of, second.id) && contains(second.consists_of, first.id);
}

Action landing(float fallSeconds, float cellHeight) {
    const float squashSeconds = fallSeconds * kSquashShareOfFall;
    const Vec2 bounce{0, kBounceInCells * cellHeight};
    return sequence(ease(easing::elasticIn(), scaleTo(squashSeconds, kSquashScale.x, kSquashScale.y)),
                    ease(easing::elasticIn(), scaleTo(squashSeconds, 1)),
                    ease(easing::cubicOut, moveBy(fallSeconds, bounce)),
                    ease(easing::cubicInOut, moveBy(fallSeconds, -bounce)));
}

}  // namespace

Action GridView::createMoveTo(float seconds, int x, int y) const {
    return moveTo(seconds, centerOf({x, y}));
}

Action GridView::createDelayTime(float seconds) {
    return delay(seconds);
}

Action GridView::createRotateBy(float seconds, float degrees) {
    return rotateBy(seconds, degrees);
}

Action GridView::createScaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale);
}

// Swaps. The model has made the exchange already, so each view is found at the cell that it is to reach.

void GridView::swap(CellPoint from, CellPoint to) {
    revealHiddenPart();
    ObjectView* a = getObjectView(from.x, from.y);
    ObjectView* b = getObjectView(to.x, to.y);
    if (a && b && areHalves(*a, *b)) {
        // The halves play their parts by where they stood: the first is the one that stood at `from`.
        const Vec2 start = centerOf(from);
        if (b->getOrigin().distanceTo(start) < a->getOrigin().distanceTo(start)) std::swap(a, b);
        joinParts(*a, *b);
    } else {
        jump(from, to);
    }
}

void GridView::jump(CellPoint from, CellPoint to) {
    for (const CellPoint cell : {from, to}) {
        if (ObjectView* view = getObjectView(cell.x, cell.y)) {
            view->moveToNewPosition(centerOf(cell), lockUntilCalled());
        }
    }
}

/// The two halves of one object meet side by side in a cell, in place of crossing.
void GridView::joinParts(ObjectView& a, ObjectView& b) {
    const Vec2 meeting = a.getOrigin();
    const Vec2 other = b.getOrigin();
    const EnumPartSide::Value side = b.getObject()->getConfig()->part_side;
    const bool aGoesRight = other.x > meeting.x ? side != EnumPartSide::Right : side == EnumPartSide::Left;
    const Vec2 aside{aGoesRight ? kJoinOffsetInWidths : -kJoinOffsetInWidths, 0};

    const auto hideA = [this, &a, other, release = lockUntilCalled()] {
        a.placeAt(other);
        // After a swap that was taken back nothing follows that would show it again.
        if (_data->getState() != GridData::State::Idle) {
            a.setVisible(false);
            _hiddenPart = &a;
        }
        release();
    };
    const auto placeB = [&b, meeting, release = lockUntilCalled()] {
        b.placeAt(meeting);
        release();
    };
    a.moveToNewPosition(meeting + aside * sizeOf(&a).width, hideA, kJoinSeconds);
    b.moveToNewPosition(meeting - aside * sizeOf(&b).width, placeB, kJoinSeconds);
}

void GridView::revealHiddenPart() {
    ObjectView* part = std::exchange(_hiddenPart, {}).get();
    if (part && part->getObject() && !part->getObject()->isPrepareToDie()) part->setVisible(true);
}

// Falls

/// Gathers the steps of each object through the iterations of one refill.
class GridView::FallPlan {
public:
    struct Route {
        ObjectRef object;
        std::vector<Action> steps;
        size_t lastIteration = 0;
    };

    explicit FallPlan(GridView& view) : _view(view) {}

    void add(const EventData::FallIteration& iteration) {
        for (const auto& event : iteration.teleported) addMove(event, teleport(event));
        for (const auto& event : iteration.fallen) addMove(event, fall(event));
        for (const auto& event : iteration.spawned) addSpawn(event);
        ++_iteration;
    }

    /// By object id.
    std::map<uint32_t, Route>& routes() { return _routes; }

private:
    Action fall(const EventData::ObjectEvent& event) const { return _view.createMoveTo(_seconds, event.x, event.y); }
    Action waitSince(size_t iteration) const {
        return createDelayTime(static_cast<float>(_iteration - iteration) * _seconds);
    }

    Route& routeOf(const ObjectRef& object) {
        return _routes.try_emplace(object->getId(), Route{object}).first->second;
    }

    /// Only an object's first move waits for its iteration; the others follow without a gap.
    void addMove(const EventData::ObjectEvent& event, Action move) {
        Route& route = routeOf(event.object);
        if (route.steps.empty()) route.steps.push_back(waitSince(0));
        route.steps.push_back(std::move(move));
        route.lastIteration = _iteration;
    }

    void addSpawn(const EventData::ObjectEvent& event) {
        Route& route = routeOf(event.object);
        route.steps.push_back(sequence(waitSince(route.lastIteration), place(_view.centerOf({event.x, event.y + 1})),
                                       scaleTo(0, 1), fadeOut(0), spawn(fadeIn(_seconds), fall(event))));
        route.lastIteration = _iteration;
    }

    Action teleport(const EventData::ObjectEvent& event) const {
        const float half = _seconds / 2;
        const Action turn = createRotateBy(half, kFullTurn);
        return sequence(_view.createTeleportAnimation(event), spawn(ease(easing::backIn, createScaleTo(half, 0)), turn),
                        place(_view.centerOf({event.x, event.y})),
                        spawn(ease(easing::backOut, createScaleTo(half, 1)), turn));
    }

    GridView& _view;
    const float _seconds = boardRules().fall_duration;
    size_t _iteration = 0;
    std::map<uint32_t, Route> _routes;
};

void GridView::parseAndRunFall(const std::vector<EventData::FallIteration>& iterations) {
    FallPlan plan(*this);
    for (const EventData::FallIteration& iteration : iterations) plan.add(iteration);
    for (auto& [id, route] : plan.routes()) runFall(route.object, std::move(route.steps));
}

void GridView::runFall(const ObjectRef& object, std::vector<Action> steps) {
    ObjectView* view = viewOf(object.get());
    if (!view) {
        view = addNewObjectView(object);
        if (!view) return;
        view->setScale(0);
        view->setLocalZOrder(0);
    }
    steps.push_back(landing(boardRules().fall_duration, _cellSize.height));
    steps.push_back(call([view, release = lockUntilCalled()] {
        release();
        view->updatePosition();
        view->updateBonus();
    }));
    view->runActions(std::move(steps));
}

Action GridView::createTeleportAnimation(const EventData::ObjectEvent& event) {
    return call([this, entrance = event.entrance, exit = event.exit] {
        spinPortal(entrance);
        spinPortal(exit);
    });
}

void GridView::spinPortal(const CellData* cell) {
    ObjectView* portal = cell ? viewOf(cell->getPortal()) : nullptr;
    if (!portal) return;
    if (EntityNode* picture = portal->getPicture()) {
        // Objects pass faster than a portal turns; it must still come to rest upright.
        picture->stopAllActions();
        picture->runAction(rotateBy(kPortalSpinSeconds, kFullTurn - std::fmod(picture->getRotation(), kFullTurn)));
    }
    portal->playAnimation();
}

}  // namespace game
