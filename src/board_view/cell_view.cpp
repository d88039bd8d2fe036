#include "board_view/cell_view.h"

#include "board/cell_data.h"
#include "board/rule.h"
#include "board_view/stagecraft.h"
#include "display/assets/asset_factory.h"
#include "engine/actions/actions.h"
#include "engine/render/color_layer.h"

namespace game {
namespace {

constexpr float kCoverSide = 82;
constexpr engine::Rgba kCoverColor{0, 0, 0, 180};
/// Lifts a selection frame over its background, and a selected cell over its neighbours.
constexpr int kSelectedZ = 1;

/// Carries on from board to board.
struct FrameAlternation {
    bool secondIsNext = false;
};

/// Consecutive cells show the two frames of their background in turn.
void showNextFrame(EntityNode& background) {
    engine::Node* first = background.findChildByName("frame1");
    engine::Node* second = background.findChildByName("frame2");
    if (!first || !second) return;
    bool& secondIsNext = runtime::Singleton<FrameAlternation>::get().secondIsNext;
    first->setVisible(!secondIsNext);
    second->setVisible(secondIsNext);
    secondIsNext = !secondIsNext;
}

}  // namespace

CellView::CellView(const CellData& cell) : _cell(cell) {
    EntityNode* background = AssetFactory::create(kBoardLibrary, "Cell");
    _cellSize = sizeOf(background);
    setAnchorPoint(kMiddleAnchor);
    setPosition(cellCenter(_cellSize, cell.getX(), cell.getY()));
    if (!background) return;

    background->setPosition(center());
    if (!cell.isHole()) {
        addChild(background);
        setContentSize(_cellSize);
    }
    showNextFrame(*background);
}

void CellView::select() {
    const ObjectData* object = _cell.getMovableObject();
    if (!object) return;

    unselect();
    const ResourceRef& frame = object->getConfig()->select;
    _selectionFrame = frame.lib.empty() ? nullptr : AssetFactory::create(frame);
    if (_selectionFrame) {
        _selectionFrame->setPosition(center());
        _selectionFrame->setOpacity(0);
        _selectionFrame->runAction(engine::fadeIn(boardRules().spawn_power_duration));
        addChild(_selectionFrame, kSelectedZ);
    }
    setLocalZOrder(kSelectedZ);
}

void CellView::unselect() {
    if (_selectionFrame) _selectionFrame->removeFromParent();
    _selectionFrame.reset();
    setLocalZOrder(0);
}

void CellView::update(float) {
    if (!_tutorialOverlay) createTutorialOverlay();
    if (!_tutorialOverlay) return;
    _tutorialOverlay->setVisible(!_cell.isHole() && _cell.isTutorialRunning() && !_cell.getTutorialFlag());
}

// The cover only darkens: it is the level's controller that keeps touches off the cell.
void CellView::createTutorialOverlay() {
    const Node* root = getParent() ? getParent()->getParent() : nullptr;
    Node* layer = root ? root->getChildByName(kTutorialLayerName) : nullptr;
    if (!layer) return;

    _tutorialOverlay = engine::make<engine::ColorLayer>(kCoverColor, engine::Size{kCoverSide, kCoverSide});
    _tutorialOverlay->setName("background");
    _tutorialOverlay->setPosition(getPosition());
    layer->addChild(_tutorialOverlay);
    // A cover is placed by its corner.
    layer->setPosition(-kCoverSide / 2, -kCoverSide / 2);
}

}  // namespace game
