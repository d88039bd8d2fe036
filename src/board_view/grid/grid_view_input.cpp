// From touches to swaps and booster targets.
#include "board/grid_data.h"
#include "board_view/grid_view.h"
#include "board_view/stagecraft.h"
#include "display/assets/asset_factory.h"
#include "display/effects/flourishes.h"
#include "records/economy/boosters.h"

namespace game {

using engine::Vec2;

void GridView::touchBegan(Vec2 point) {
    unLightMove();
    dropTouched();
    ObjectView* touched = getTouchView(point);
    if (!touched) return;

    // Set before the swap is tried, because maybeNeedTrySwap lets go of the touched view on
    // success.
    _touched = touched;
    touched->startFollow(point);
    touched->chose();
    // The view is looked up first, since dropSelection clears the cell that leads to it.
    const ObjectView* selected = getTouchView(_selected);
    dropSelection();
    // A second tap on the same object only ends its selection.
    if (selected != touched && !maybeNeedTrySwap(selected, touched)) _selected = getTouchCell(point);
}

void GridView::touchMove(Vec2 point) {
    // A swap clears _touched, so one drag makes at most one swap.
    if (_touched) maybeNeedTrySwap(_touched.get(), getTouchView(point));
}

void GridView::touchEnd() {
    if (_touched && _touched->getObject()) {
        _touched->backToOriginPosition();
        // The selection made in touchBegan is marked only when the finger lifts.
        if (_selected) _selected->select();
    }
    dropTouched();
    onLightMove();
}

/// `a` is the object that the player picked first.
bool GridView::maybeNeedTrySwap(const ObjectView* a, const ObjectView* b) {
    // The code below reads both views without a check, so null or distant views have to be turned
    // away here.
    if (!isNeighbors(a, b)) return false;
    const CellPoint from = a->getObject()->getPosition();
    const CellPoint to = b->getObject()->getPosition();
    if (isSwapBoosterArmed()) {
        // Read before the first push, so the second event names the right booster whatever that
        // push does to _armedBooster.
        const ProtoBooster* booster = _armedBooster;
        _dispatcher->push(EventData::createForceSwap(from, to));
        _dispatcher->push(EventData::createUseBooster(from, booster));
    } else {
        _dispatcher->push(EventData::createTrySwap(from, to));
    }
    dropTouched();
    dropSelection();
    return true;
}

void GridView::dropTouched() {
    if (_touched) _touched->unchose();
    _touched.reset();
}

void GridView::dropSelection() {
    if (_selected) _selected->unselect();
    _selected = nullptr;
}

// Boosters

bool GridView::isSwapBoosterArmed() const {
    return _armedBooster && _armedBooster->isExactly<ProtoBoosterSwap>();
}

void GridView::touchWithBoosterBegan(Vec2 point) {
    unLightMove();
    dropTouched();
    const CellView* target = getTouchCell(point);
    // A tap on a cell that takes no booster leaves the booster armed for another try.
    if (!target || !target->getCell().isForBooster()) return;
    _dispatcher->push(EventData::createUseBooster(target->getCell().getPosition(), _armedBooster));
    // The event needs the booster, so it is cleared only after the push.
    resetBooster();
}

void GridView::prepareToUseBooster(const ProtoBooster* booster) {
    _armedBooster = booster;
    dropSelection();
    for (const CellView* cell : _cells) {
        // The cells that get a cover are those that touchWithBoosterBegan refuses.
        if (cell->getCell().isForBooster()) continue;
        if (EntityNode* cover = AssetFactory::create(kBoardLibrary, "LockCell")) {
            cover->setPosition(cell->getPosition());
            _overlayLayer->addChild(cover);
        }
    }
}

void GridView::resetBooster() {
    _armedBooster = nullptr;
    // The layer is emptied whole, so anything else put there goes with the covers.
    if (_overlayLayer) _overlayLayer->removeAllChildren();
}

void GridView::animateBoosterTutorialTarget(CellPoint cell) {
    if (ObjectView* view = getTutorialObjectView(cell.x, cell.y)) {
        view->pulse(create_booster_target_anim(*view), [this] { return _armedBooster != nullptr; });
    }
}

engine::Action create_booster_target_anim(const engine::Node& node) {
    constexpr float kPeakScale = 1.4f;
    return wobble(node, kPeakScale);
}

}  // namespace game
