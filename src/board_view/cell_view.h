// The background of one cell, with its selection frame and the cover that darkens it during a tutorial.
#pragma once

#include "display/nodes/entity_node.h"

namespace game {

class CellData;

class CellView : public EntityNode {
public:
    /// The child of the board's root that holds the covers.
    static constexpr const char* kTutorialLayerName = "tutorial layer";

    /// The cell must outlive the view's updates.
    explicit CellView(const CellData& cell);

    const CellData& getCell() const { return _cell; }

    /// Shows the frame of the cell's movable object, if that has one.
    void select();
    void unselect();
    bool isSelected() const { return _selectionFrame != nullptr; }

    void update(float seconds) override;

private:
    engine::Vec2 center() const { return {_cellSize.width / 2, _cellSize.height / 2}; }
    void createTutorialOverlay();

    const CellData& _cell;
    engine::RefPtr<EntityNode> _selectionFrame;
    engine::Size _cellSize;
    engine::RefPtr<engine::Node> _tutorialOverlay;
};

}  // namespace game
