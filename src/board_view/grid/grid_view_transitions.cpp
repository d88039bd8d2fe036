// How a stage's board enters and leaves the screen.
#include "board/grid_data.h"
#include "board/rule.h"
#include "board_view/grid_view.h"
#include "engine/actions/actions.h"
#include "engine/director.h"

namespace game {

using namespace engine::actions;
using engine::Node;

namespace {

constexpr float kSecondsBeforeEntry = 1;
/// Each gap between two columns is this much longer than the one before.
constexpr float kGapGrowth = 0.05f;
/// Each row takes this share of the time of the row below.
constexpr float kRowSpeedUp = 0.9f;
constexpr float kEntryScale = 0.01f;

}  // namespace

// The columns pop up from right to left, each started by a step of one sequence on the root.
void GridView::transitionIn() {
    hideAllElements();
    const int width = _data->getWidth();
    std::vector<engine::Action> steps{delay(kSecondsBeforeEntry)};
    for (int i = 0; i < width; ++i) {
        steps.push_back(
            call([this, column = width - 1 - i] { transitionRow(column, boardRules().transition_in_duration_sec); }));
        // The first gap is zero, so the two rightmost columns start together. On a board 9 wide
        // the gaps before the last column add up to 0.05 * 28 = 1.4 seconds.
        steps.push_back(delay(kGapGrowth * static_cast<float>(i)));
    }
    // The lock is taken here, while the sequence is being built, so the dispatcher waits through
    // the whole entrance. It is given back after the last gap, whether or not the last column has
    // finished growing.
    steps.push_back(call(lockUntilCalled()));
    _root->runAction(sequence(std::move(steps)));
}

std::vector<Node*> GridView::elementsOf(CellView& cell) const {
    std::vector<Node*> elements{&cell};
    for (const ObjectData* object : cell.getCell().getStack()) {
        // An object that has no view is passed over, so the list holds no nulls.
        if (ObjectView* view = viewOf(object)) elements.push_back(view);
    }
    return elements;
}

void GridView::hideAllElements() {
    for (CellView* cell : _cells) {
        for (Node* element : elementsOf(*cell)) element->setVisible(false);
    }
}

void GridView::transitionRow(int column, float duration) {
    // All rows start at once, but higher ones finish sooner: a duration of 1 gives 1, 0.9, 0.81
    // and so on. The model must have a cell at every height of the column, holes included.
    for (int y = 0; y < _data->getHeight(); ++y, duration *= kRowSpeedUp) {
        for (Node* element : elementsOf(*getCell(column, y))) {
            element->setScale(kEntryScale);
            element->setVisible(true);
            element->runAction(ease(easing::elasticOut(1), scaleTo(duration, 1)));
        }
    }
}

void GridView::transitionOut(Callback done) {
    const float seconds = boardRules().transition_out_duration_sec;
    const engine::Vec2 offScreen{-engine::Director::getInstance().getVisibleSize().width, _root->getPosition().y};
    // `done` runs after twice the duration, while the root is still in its tree. Nothing here
    // holds the dispatcher.
    _root->runAction(sequence(ease(easing::quadraticIn, moveTo(seconds, offScreen)), delay(seconds),
                              call(std::move(done)), removeSelf()));
}

}  // namespace game
