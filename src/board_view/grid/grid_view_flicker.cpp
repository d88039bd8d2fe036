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

}  // namespace

void GridView::updateFlick(float dt) {
    if (_flickPhase > 1) {
        _flickPhase = 0;
        passGlintsOn();
    }
    for (const CellData& cell : _data->getCells()) {
        if (ObjectView* view = getObjectView(cell.getX(), cell.getY())) view->updateFlickering(_flickPhase);
    }
    _flickCooldown = std::clamp(_flickCooldown - dt, 0.0f, kLongestCooldown);
    _flickPhase += dt * kPhasePerSecond;
}

/// Ends the glints and, unless it is too soon, starts others. A multicolour chip keeps its own.
void GridView::passGlintsOn() {
    int started = 0;
    for (const CellData& cell : _data->getCells()) {
        const ObjectView* view = getObjectView(cell.getX(), cell.getY());
        if (!view || !view->getPicture() || isMulticolor(view->getObject()->getConfig())) continue;
        view->getPicture()->setGLProgramState(nullptr);
        if (_flickCooldown == 0 && started < kMostGlints && isLucky()) {
            NodeUtils::flickeringFx(view->getPicture(), nullptr, true, false);
            ++started;
        }
    }
    if (started > 0) _flickCooldown = randomBetween(kShortestCooldown, kLongestCooldown);
}

}  // namespace game
