// Showing a possible move to a player who hesitates.
#include <algorithm>

#include "board/grid_data.h"
#include "board/rule.h"
#include "board_view/grid_view.h"
#include "board_view/stagecraft.h"

namespace game {
namespace {

bool isSpecialSwap(const Move& move) {
    return move.cells.empty();
}

bool movesGrowth(const Move& move) {
    const ObjectData* object = move.from->getMovableObject();
    return object && object->isGrow();
}

// `moves` must not be empty, as the last line draws an index from 0 to size - 1. The result refers
// into `moves`, so lightMove copies it at once.
const Move& chooseHint(const std::vector<Move>& moves) {
    // The whole list is searched for a special swap before a growth move is considered, so the
    // order of the moves decides only within one kind.
    for (const auto isPreferred : {isSpecialSwap, movesGrowth}) {
        const auto found = std::find_if(moves.begin(), moves.end(), isPreferred);
        if (found != moves.end()) return *found;
    }
    return moves[randomWhole(0, static_cast<int>(moves.size()) - 1)];
}

}  // namespace

void GridView::lightMove(const std::vector<Move>& moves) {
    if (!_hint.from && !moves.empty()) _hint = chooseHint(moves);
    _hintArmed = true;
}

void GridView::onLightMove() {
    _hintTimer = 0;
    _hintArmed = true;
}

void GridView::unLightMove() {
    const auto calm = [this](const CellData* cell) {
        ObjectView* view = movableViewOf(cell);
        if (!view) return;
        view->stopAndRest();
        view->updatePosition();
        view->endAction();
    };
    calm(_hint.from);
    calm(_hint.to);
    for (const CellData* cell : _hint.cells) calm(cell);
    _hintArmed = false;
}

void GridView::updateHint(float dt) {
    if (!_hintArmed) return;
    // The frame that passes the limit only adds its time; the hint plays on the next one.
    if (_hintTimer <= boardRules().hint_after_sec) {
        _hintTimer += dt;
        return;
    }
    // The callback goes to the mover's jump. Until it, lightMove or onLightMove arms the hint
    // again, updateHint returns at once.
    playMoveHintAnimations([this] { _hintArmed = true; });
    _hintTimer = 0;
    _hintArmed = false;
}

void GridView::playMoveHintAnimations(Callback done) {
    ObjectView* mover = movableViewOf(_hint.from);
    const ObjectView* partner = movableViewOf(_hint.to);
    if (_dispatcher->isLock() || _selected || !mover || !partner) return;
    mover->jump(partner, true, std::move(done));
    for (const CellData* cell : _hint.cells) {
        if (ObjectView* view = movableViewOf(cell)) view->shake();
    }
}

}  // namespace game
