// Now and then a glint runs over a few chips.
#include <algorithm>

#include "board/grid_data.h"
#include "board_view/grid_view.h"
#include "board_view/stagecraft.h"
#include "display/node_utils.h"

namespace game {
namespace {

constexpr float kPhasePerSecond = 0.2f;
constexpr int kMostGlints = 3;
constexpr float kShortestCooldown = 10;
constexpr float kLongestCooldown = 20;

/// About one time in ten.
bool isLucky() {
    return randomWhole(0, 100) > 90;
}

/// A multicolour chip keeps a glint of its own.
bool mayGlint(const ObjectView& view) {
    return view.getPicture() && !isMulticolor(view.getObject()->getConfig());
}

}  // namespace

void GridView::updateFlick(float dt) {
    const bool passesOn = _flickPhase > 1;
    if (passesOn) {
        _flickPhase = 0;
        endGlints();
    }
    int started = 0;
    for (const CellData& cell : _data->getCells()) {
        ObjectView* view = getObjectView(cell.getX(), cell.getY());
        if (!view) continue;
        view->updateFlickering(_flickPhase);
        if (!mayGlint(*view)) continue;
        // Each chip that may glint draws in every frame, so that what follows in the shared stream draws alike.
        const bool lucky = isLucky();
        if (passesOn && started < kMostGlints && lucky && _flickCooldown == 0) {
            NodeUtils::flickeringFx(view->getPicture(), nullptr, true, false);
            ++started;
            _flickPhase = 0;
        }
    }
    if (started > 0) _flickCooldown = randomBetween(kShortestCooldown, kLongestCooldown);
    _flickCooldown = std::clamp(_flickCooldown - dt, 0.0f, kLongestCooldown);
    _flickPhase += dt * kPhasePerSecond;
}

void GridView::endGlints() {
    for (const CellData& cell : _data->getCells()) {
        const ObjectView* view = getObjectView(cell.getX(), cell.getY());
        if (view && mayGlint(*view)) view->getPicture()->setGLProgramState(nullptr);
    }
}

}  // namespace game
