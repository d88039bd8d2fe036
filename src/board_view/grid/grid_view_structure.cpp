// Building the board's nodes, finding them again, and the work of each frame.
#include <algorithm>
#include <cstdlib>

#include "board/grid_data.h"
#include "board/rule.h"
#include "board_view/grid_view.h"
#include "board_view/stagecraft.h"
#include "display/assets/asset_factory.h"
#include "display/node_utils.h"
#include "engine/director.h"

namespace game {

using engine::Node;
using engine::Vec2;

namespace {

/// Narrower boards are scaled as if they had this many columns, so that chips keep their size from level to level.
constexpr int kFewestColumnsToFit = 9;
// Measured in screen units and taken off after the board is centred, so it does not grow or shrink
// with the board's scale.
constexpr float kDropBelowMiddle = 15;

Node* addLayer(Node& parent) {
    Node* layer = engine::make<Node>();
    parent.addChild(layer);
    return layer;
}

}  // namespace

GridView::GridView() = default;

GridView::~GridView() {
    // Null when init() never ran, in which case there is nothing to stop.
    if (_gridNode) _gridNode->cleanup();
}

void GridView::init(GridData* data, Node* parent, EventDispatcher* dispatcher) {
    _data = data;
    _dispatcher = dispatcher;
    _dispatcher->subscribe([this](const EventData& event) { onEvent(event); });
    // Has to be known before alignView(), which measures the whole board by it.
    _cellSize = Rule::getInstance().getCellSize();
    _goalDone.assign(_data->getGoalCounters().size(), false);

    // Among these layers the order of adding decides what covers what, so a new layer must be
    // inserted at the depth where it should be drawn.
    _gridNode = addLayer(*parent);
    _root = addLayer(*_gridNode);
    _cellLayer = addLayer(*_root);
    addLayer(*_root);  // Spare, between the cells and what stands on them.
    _objectLayer = addLayer(*_root);
    _objectLayer->setDrawGroup(true);  // What an object lifts stays beneath the covers, effects and windows.
    _overlayLayer = addLayer(*_root);
    _effectsLayer = addLayer(*_root);
    addLayer(*_root)->setName(CellView::kTutorialLayerName);

    // The cells come first because addSpawnSigns() hangs its signs on cell views, which it finds
    // through _cells. The emitters need only the effects layer, so they can come last.
    addCells();
    for (const ObjectRef& object : _data->getObjects()) addNewObjectView(object);
    addSpawnSigns();
    alignView();
    addEmitters();
}

void GridView::addCells() {
    // getCell() finds a view by its index alone, so the model has to list its cells column by
    // column, with y running fastest, and no cell may be skipped here.
    for (const CellData& cell : _data->getCells()) {
        auto* view = engine::make<CellView>(cell);
        view->scheduleUpdate();
        _cellLayer->addChild(view);
        _cells.push_back(view);
    }
}

ObjectView* GridView::addNewObjectView(const ObjectRef& object) {
    if (!object || !object->getConfig()) return nullptr;
    auto* view = engine::make<ObjectView>(object);
    view->scheduleUpdate();
    // A second view for the same id takes over this entry. ensureViewOf() looks for an existing
    // view first, so it is the one to call when there may already be one.
    _objects[object->getId()] = view;

    // The lookup creates a null entry for a layer that is met for the first time, and the
    // reference lets the new node be stored straight into it.
    Node*& layer = _layers[view->getLayer()];
    if (!layer) {
        layer = addLayer(*_objectLayer);
        // The order follows the layer's number, so it does not matter which layer happens to get
        // its first object earliest.
        layer->setLocalZOrder(static_cast<int>(view->getLayer()));
    }
    layer->addChild(view);
    return view;
}

void GridView::addSpawnSigns() {
    if (!_data->getConf()) return;
    const std::vector<int32_t>& places = _data->getConf()->default_generator_places;
    for (int x = 0; x < std::ssize(places); ++x) {
        // The list is read by column. A column without a positive entry gets no sign, and neither
        // does one made up of holes, for which getTopCell() returns null.
        CellView* top = places[x] > 0 ? getTopCell(x) : nullptr;
        EntityNode* sign = top ? AssetFactory::create(kBoardLibrary, "SpawnSign") : nullptr;
        if (!sign) continue;
        const engine::Size size = sizeOf(top);
        // The middle of the cell's upper edge, in the cell's own space.
        sign->setPosition(size.width / 2, size.height);
        top->addChild(sign);
    }
}

void GridView::alignView() {
    const engine::Size screen = engine::Director::getInstance().getVisibleSize();
    const engine::Size board = getUnscaledSize();
    // With cells 70 wide, a board of 7 columns measures 490 but is fitted as 630. On a screen 640
    // wide that caps the scale at about 1.02 instead of 1.31.
    const float widthToFit = std::max(board.width, kFewestColumnsToFit * _cellSize.width);
    // Guards the divisions below. The root then keeps its scale and position, and the board size
    // stays as it was.
    if (widthToFit <= 0 || board.height <= 0) return;

    // The smaller ratio wins, so that the board fits in both directions.
    const float scale = std::min(screen.width / widthToFit, screen.height / board.height);
    const float narrowing = NodeUtils::getCorrectionScale();
    const engine::Size shown = board * scale;
    // The narrowing is a share taken off the width alone: at 0.1, a scale of 0.8 becomes 0.72
    // across and stays 0.8 upwards. The position below must allow for the same share, or the board
    // would sit off centre.
    _root->setScale((1 - narrowing) * scale, scale);
    _root->setPosition((screen.width - shown.width * (1 - narrowing)) / 2,
                       (screen.height - shown.height) / 2 - kDropBelowMiddle);
    _boardSize = sizeOf(_root);
    _boardSize.width *= 1 - narrowing;
}

EffectsEmitter* GridView::initEmitter(const std::string& file, Node* parent) {
    return NodeUtils::init_emitter(file, parent);
}

void GridView::addEmitters() {
    const auto add = [this](const char* file) { return initEmitter(file, _effectsLayer); };
    _phoenixEmitter = add("emitters/phoenix.plist");
    _iceEmitter = add("emitters/ice_shard.plist");
    _sandEmitter = add("emitters/sand_shard.plist");
    _chainEmitter = add("emitters/chain_shard.plist");
    _bombEmitter = add("emitters/bomb.plist");
    _puffEmitter = add("emitters/puff.plist");
    for (LightningEmitter& entry : _lightningEmitters) entry.emitter = add("emitters/lighting.plist");
}

void GridView::update(float dt) {
    if (!_data) return;
    updateFlick(dt);
    // Emptied on every idle frame, so what one turn has marked does not carry over into the next.
    if (_data->getState() == GridData::State::Idle) _chipDieCells.clear();
    // The lock holds back only the tree. Goals, the hint and the glints go on while objects are
    // still changing.
    if (!isLock()) tickTree();
    updateGoals();
    updateHint(dt);
}

void GridView::setVisible(bool visible) {
    if (_root) _root->setVisible(visible);
}

void GridView::addLoot(const std::vector<StockAmount>& loot) {
    _loot.insert(_loot.end(), loot.begin(), loot.end());
}

GridView::Callback GridView::lockUntilCalled() {
    // The dispatcher is held from the moment this is called, not from when the callback runs, so
    // ask for the callback just when the wait should begin.
    return [held = _dispatcher->hold()] { held.release(); };
}

// Lookups

engine::Size GridView::getUnscaledSize() const {
    return {static_cast<float>(_data->getWidth()) * _cellSize.width,
            static_cast<float>(_data->getHeight()) * _cellSize.height};
}

CellView* GridView::getCell(int x, int y) const {
    // The model's answer guards the index, since a point off the board has no cell. On a board 9
    // high, cell (2, 3) is at 2 * 9 + 3 = 21.
    return _data && _data->getCell(x, y) ? _cells[x * _data->getHeight() + y] : nullptr;
}

CellView* GridView::getTopCell(int x) const {
    for (int y = _data->getHeight() - 1; y >= 0; --y) {
        CellView* cell = getCell(x, y);
        if (cell && !cell->getCell().isHole()) return cell;
    }
    return nullptr;
}

CellView* GridView::getTouchCell(Vec2 worldPoint) const {
    if (!_root) return nullptr;
    // Going through the root's space undoes the scale and the narrowing. The boxes compared below
    // are in the cell layer's space, which agrees with the root's only while that layer is neither
    // moved nor scaled.
    const Vec2 point = _root->convertToNodeSpace(worldPoint);
    const auto found = std::find_if(_cells.begin(), _cells.end(),
                                    [point](const CellView* cell) { return cell->getBoundingBox().contains(point); });
    return found == _cells.end() ? nullptr : *found;
}

ObjectView* GridView::getObjectById(uint32_t id) const {
    const auto found = _objects.find(id);
    return found == _objects.end() ? nullptr : found->second.get();
}

ObjectView* GridView::viewOf(const ObjectData* object) const {
    return object ? getObjectById(object->getId()) : nullptr;
}

// Still null for an empty reference or an object without a kind, because addNewObjectView()
// refuses both.
ObjectView* GridView::ensureViewOf(const ObjectRef& object) {
    ObjectView* view = viewOf(object.get());
    return view ? view : addNewObjectView(object);
}

ObjectView* GridView::movableViewOf(const CellData* cell) const {
    return cell ? viewOf(cell->getMovableObject()) : nullptr;
}

const ObjectData* GridView::getMovableObject(CellPoint cell) const {
    const CellData* found = _data->getCell(cell);
    return found ? found->getMovableObject() : nullptr;
}

ObjectView* GridView::getObjectView(int x, int y) const {
    const CellData* cell = _data->getCell(x, y);
    if (!cell) return nullptr;
    const ObjectData* movable = cell->getMovableObject();
    return viewOf(movable ? movable : cell->getJumperObject());
}

ObjectView* GridView::getTouchView(const CellView* cell) const {
    return cell ? movableViewOf(&cell->getCell()) : nullptr;
}

ObjectView* GridView::getTouchView(Vec2 worldPoint) const {
    return getTouchView(getTouchCell(worldPoint));
}

ObjectView* GridView::getTutorialObjectView(int x, int y) const {
    const CellData* cell = _data->getCell(x, y);
    return cell ? viewOf(cell->getFirstObject()) : nullptr;
}

Vec2 GridView::convertDataPositionToViewPosition(int x, int y) const {
    return cellCenter(_cellSize, x, y);
}

bool GridView::isNeighbors(const ObjectView* a, const ObjectView* b) {
    if (!a || !b || !a->getObject() || !b->getObject()) return false;
    const CellPoint p = a->getObject()->getPosition();
    const CellPoint q = b->getObject()->getPosition();
    // The steps across and upwards must add up to one: (3, 4) and (3, 5) are neighbours, while (3,
    // 4) and (4, 5) give 2 and a shared cell gives 0. The positions are the model's, so a view
    // still on its way counts as already there.
    return std::abs(p.x - q.x) + std::abs(p.y - q.y) == 1;
}

}  // namespace game
