// The steps of a stage's tutorial, and the gates that admit only the action a step asks for.
#include <algorithm>

#include "board/board_host.h"
#include "board/grid_data.h"
#include "records/economy/boosters.h"

namespace game {
namespace {

CellPoint toPoint(const TutorialChipCoord& coord) {
    return {static_cast<int>(coord.x), static_cast<int>(coord.y)};
}

}  // namespace

void GridData::startTutorial(const ConfGrid* grid, bool wanted) {
    // Only the record's first tutorial is ever played.
    const bool scripted = wanted && grid && !grid->tutorial.empty();
    _tutorialStep = 0;
    _tutorialStepCount = scripted ? static_cast<uint32_t>(grid->tutorial.front().steps.size()) : 0;
    _tutorial = _tutorialStepCount > 0;
    // Runs last because it looks up the current step, which needs the flag and the index set
    // above, and _conf already pointing to this record.
    tutorialStepInit();
}

void GridData::tutorialStepInit() {
    const ConfTutorialStep* current = getTutorialStep();
    // Reached at the start and after each advance, so a booster is lent once, as its step begins.
    // After the last step there is no current one, and nothing is lent.
    if (current && current->booster_use) {
        BoardHost::getInstance().lendTutorialBooster(current->booster);
    }
}

void GridData::incTutorialStep() {
    // Of three steps, finishing the one with index 2 makes the index 3, which is not below 3, so
    // the tutorial ends.
    _tutorial = ++_tutorialStep < _tutorialStepCount;
    tutorialStepInit();
}

void GridData::updateTutorial() {
    // The test is for a script, not for a running tutorial: after the last step the loop must
    // still run to clear the cells' flags.
    if (!_conf || _conf->tutorial.empty()) {
        return;
    }
    for (CellData& cell : _cells) {
        cell.setTutorialFlag(isTutorialCell(cell.getPosition()), _tutorial);
    }
}

const ConfTutorialStep* GridData::getTutorialStep() const {
    // The index is in range whenever the flag is set, because both change together.
    return _tutorial ? &_conf->tutorial.front().steps[_tutorialStep] : nullptr;
}

CellPoint GridData::getTutorialTarget() const {
    const ConfTutorialStep* current = getTutorialStep();
    return current && !current->chip_coords.empty() ? toPoint(current->chip_coords.front()) : CellPoint{-1, -1};
}

bool GridData::isTutorialCell(CellPoint point) const {
    const ConfTutorialStep* current = getTutorialStep();
    return current && std::ranges::find(current->chip_coords, point, toPoint) != current->chip_coords.end();
}

bool GridData::isTutorialCellTarget(CellPoint point) const {
    const ConfTutorialStep* current = getTutorialStep();
    return current && toPoint(current->chip_to_swap_coord) == point;
}

uint32_t GridData::getBoosterForTutorial() const {
    const ConfTutorialStep* current = getTutorialStep();
    return current && current->booster_use ? current->booster : 0;
}

std::string GridData::getTutorialDescription() const {
    const ConfTutorialStep* current = getTutorialStep();
    return current ? current->description : std::string();
}

/// The swap that a step asks for also completes it. A booster step admits any swap, and is not completed by it.
bool GridData::tutorialAcceptsSwap(EventData::Swap points) {
    const ConfTutorialStep* current = getTutorialStep();
    if (!current || current->booster_use) {
        return true;
    }
    // Direction does not matter. If the step names (2,3) and (3,3) with (3,3) as its target,
    // swapping them either way is accepted, while (3,3) with (3,4) is refused.
    const bool asked = isTutorialCell(points.from) && isTutorialCell(points.to) &&
                       (isTutorialCellTarget(points.from) || isTutorialCellTarget(points.to));
    if (asked) {
        // Accepting moves the tutorial on at once, so this may be asked only once per swap; a
        // second call would judge it by the next step.
        incTutorialStep();
    }
    return asked;
}

bool GridData::tutorialAcceptsBooster(EventData::Booster use) {
    const ConfTutorialStep* current = getTutorialStep();
    if (!current) {
        return true;
    }
    // A step that asks for a swap refuses every booster, since booster_use is tested first.
    const bool asked = current->booster_use && current->booster == use.proto->id && isTutorialCell(use.cell);
    if (asked) {
        incTutorialStep();
    }
    return asked;
}

}  // namespace game
