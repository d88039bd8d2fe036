// Building a stage's board from its record, and adding objects to it.
#include <algorithm>

#include "board/board_host.h"
#include "board/board_random.h"
#include "board/layout.h"
#include "board/lists.h"
#include "board/rule.h"
#include "board/traversal.h"
#include "records/board/object_kinds.h"
#include "resources/config_manager.h"

namespace game {
namespace {

/// The boost's chance is compared with a draw from 0 to this.
constexpr uint32_t kEntropyBoostDraw = 10;
constexpr uint32_t kThickIceId = configId(kThickIceName);

}  // namespace

GridData::GridData() {
    setCellGraph();
}

// Defined here, where BoardRandom is a complete type, because a `std::unique_ptr` needs that to
// delete what it owns.
GridData::~GridData() = default;

// Replaces both sequences at once. The complement gives the second a different seed from the
// first: 5 is paired with 4294967290. The same seed therefore reproduces both.
void GridData::seed(uint32_t seed) {
    _random = std::make_unique<BoardRandom>(BoardRandom{RandomSequence(seed), RandomSequence(~seed)});
}

// Without an earlier call to seed, the sequences are created on first use from the two named
// generators.
BoardRandom& GridData::random() {
    if (!_random) {
        _random = std::make_unique<BoardRandom>(
            BoardRandom{RandomSequence(RandomGenerator::Board), RandomSequence(RandomGenerator::General)});
    }
    return *_random;
}

// With a record, the order of the steps is binding: sizes, cells, contents, top cells, generators,
// goals. Each step reads what the earlier ones stored.
void GridData::init(EventDispatcher* dispatcher, const ConfGrid* conf, bool tutorial) {
    _state = State::Transform;
    _dispatcher = dispatcher;
    // The callback captures a bare `this`, so it must not run once the board is gone.
    _dispatcher->subscribe([this](const EventData& event) { onEvent(event); });
    _score = 0;
    _firstMoveMade = false;
    _conf = conf;
    _swapRoles = SpecialSwapRoles(Rule::getInstance().specialSwaps());
    startTutorial(conf, tutorial);

    if (conf) {
        initWithConf(*conf);
        // Repeated after construction because the record has only now supplied the width and
        // height.
        setCellGraph();
        fillGrid(*conf);
        // Needs the filled grid, since holes decide which cell is a column's top, and must come
        // before the generators, which are attached to those cells.
        setTopCell();
        placeGenerators(*conf);
        placeDefaultGenerators(conf);
        applyRandom();
        // Goals of the destroy-all sort count the objects on the board, so this has to wait until
        // the board is filled and applyRandom has run.
        fillGoals(*conf);
    } else {
        initWithoutConf();
        setTopCell();
        placeDefaultGenerators(nullptr);
    }
    resetCombo();
    _shuffleCount = 0;
}

void GridData::initWithConf(const ConfGrid& grid) {
    KAVREL_ASSERT_EX(grid.width > 0, "The width of stage '%s' is 0", grid.strid.c_str());
    const uint32_t height = layoutHeight(grid);
    KAVREL_ASSERT_EX(height > 0, "The height of stage '%s' is 0", grid.strid.c_str());
    _width = static_cast<int>(grid.width);
    _height = static_cast<int>(height);

    // Nothing grows, emits or mutates while the new board settles.
    _behaviourDone = true;
    _emittersDone = true;
    _mutationsDone = true;
    _iceHit = false;

    _movesLeft = static_cast<int>(grid.end_condition.moves);
    _starScore = grid.end_condition.star_1;
    _entropy = grid.entropy;
    // The comparison is strict: a probability of 3 fires on the draws 0, 1 and 2, a probability of
    // 0 never fires, and 11 fires on every draw.
    if (random().rules.upTo(kEntropyBoostDraw) < grid.entropy_boost_probability) {
        boostEntropy(grid.entropy_boost_value);
    }
}

void GridData::setCellGraph() {
    // The vector gets its full size before any address is taken, because neighbours, portals and
    // generator lists point into it. Resizing or replacing it later would leave those pointers
    // dangling. The cast widens the product beyond `int`.
    _cells = std::vector<CellData>(static_cast<size_t>(_width) * _height);
    _generatorColumns.assign(_width, false);
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            // The neighbours are left, right, top and bottom, with y growing upward. Those outside
            // the board are null: the cell at (0, 0) has neither a left nor a bottom.
            getCell(x, y)->place(createIdForCell(x, y), {x, y},
                                 {getCell(x - 1, y), getCell(x + 1, y), getCell(x, y + 1), getCell(x, y - 1)});
        }
    }
}

void GridData::fillGrid(const ConfGrid& grid) {
    const LegendMap legend = fill_legend_map(grid, random().rules);
    const std::vector<std::string> tokens = map2vector(grid.map, legend);
    auto token = tokens.begin();
    for (CellData& cell : ReadingOrder(*this)) {
        // Cells and tokens are paired in reading order. If the map is short, the remaining cells
        // get nothing; surplus tokens are ignored.
        if (token == tokens.end()) {
            break;
        }
        fillCell(cell, withAncestors(*token++, legend));
    }
    // Has to wait for the last cell, since an exit may be read after its entrance or before it.
    linkPortals();
}

void GridData::fillCell(CellData& cell, const Legend& contents) {
    for (const ConfObject* kind : contents.objects) {
        addObject(*kind, cell.getX(), cell.getY());
    }
    for (const ConfRandom* placeholder : contents.randoms) {
        if (!placeholder->random.empty()) {
            addObject(*placeholder, cell.getX(), cell.getY());
        }
    }
    // Comes after both loops that add objects, so chips from either are found. In a cell without
    // plain chips the transformation is stored under the cell's id, and a second one for that cell
    // replaces the first.
    for (const ConfObjectTransform* transformation : contents.transforms) {
        if (!transformChips(cell, transformation)) {
            _deferredTransforms[cell.getId()] = transformation;
        }
    }
    if (contents.portal) {
        cell.portalLink = contents.portal;
        (contents.portal->is_entrance ? _portalEntrances : _portalExits).push_back(&cell);
    }
}

/// Queues the transformation for the cell's plain chips, and says whether it has any.
bool GridData::transformChips(const CellData& cell, const ConfObjectTransform* transformation) {
    const ObjectList chips = cell.getObjectsByRTTI(ConfChip::_rtti());
    for (ObjectData* chip : chips) {
        transform(*chip, transformation);
    }
    return !chips.empty();
}

void GridData::linkPortals() {
    for (CellData* entrance : _portalEntrances) {
        for (CellData* exit : _portalExits) {
            // Links every entrance to every exit with the same uid. Two entrances and one exit
            // sharing a uid give the exit two entrances, and each entrance that one exit.
            if (entrance->portalLink->uid == exit->portalLink->uid) {
                entrance->exits.push_back(exit);
                exit->entrances.push_back(entrance);
            }
        }
    }
}

// Null is a normal result: generators are attached to the cell, empty kinds add nothing, and a
// composition may fail to unfold. Callers that need an object go through addExpectedObject.
ObjectData* GridData::addObject(const ConfObject& kind, int x, int y) {
    CellData* cell = getCell(x, y);
    KAVREL_ASSERT(cell != nullptr);
    // Placed before the early returns so that no kind slips past it; thickenIce depends on this
    // flag.
    _hasIce2 = _hasIce2 || kind.id == kThickIceId;

    if (const auto* generator = recordCast<ConfGenerator>(&kind)) {
        cell->pushGenerator(&sharedGenerator(*generator));
        addGeneratorCell(*cell);
        return nullptr;
    }
    if (kind.is<ConfEmpty>()) {
        return nullptr;
    }
    if (kind.is<ConfComposition>()) {
        // The unfolded kind goes back through addObject by way of addExpectedObject, and its
        // powers are added once the chip exists.
        const std::optional<ComposedKind> composed = unfoldComposition(kind);
        ObjectData* chip = composed ? addExpectedObject(*composed->kind, {x, y}) : nullptr;
        if (chip) {
            chip->addPowers(composed->powers, false);
        }
        return chip;
    }

    ObjectData* object = getNewObject(&kind, x, y);
    if (kind.is<ConfBox>()) {
        object->setLoot(getLootForBox());
    }
    if (kind.is<ConfRandom>()) {
        _randomObjects.push_back(object->share());
    }
    cell->pushObject(object);
    return object;
}

/// For the callers that go on to use the object: a kind that makes none is logged.
ObjectData* GridData::addExpectedObject(const ConfObject& kind, CellPoint position) {
    ObjectData* object = addObject(kind, position.x, position.y);
    if (!object) {
        KAVREL_ERROR("Kind '%s' puts no object on the board", kind.strid.c_str());
    }
    return object;
}

ObjectData* GridData::getNewObject(const ConfObject* kind, int x, int y) {
    // `_objects` owns the object, while cells are handed the raw pointer. Growth of the list moves
    // the shared pointers, not the objects, so those raw pointers stay valid. A null kind makes
    // the blank placeholder that spawn needs.
    _objects.push_back(kind ? std::make_shared<ObjectData>(*kind, x, y) : std::make_shared<ObjectData>(x, y));
    return _objects.back().get();
}

// Rolls the box rewards in record order and keeps the first that yields anything; later rules are
// then not rolled.
std::vector<StockAmount> GridData::getLootForBox() const {
    if (!_conf) {
        return {};
    }
    for (const ConfCustomGenerator& custom : _conf->generators) {
        for (const ConfSpawn& rule : custom.generator.spawns) {
            std::vector<StockAmount> loot = BoardHost::getInstance().rewardPick(rule.reward_in_box);
            if (!loot.empty()) {
                return loot;
            }
        }
    }
    return {};
}

/// All the cells that name one generator record share its limits.
GeneratorData& GridData::sharedGenerator(const ConfGenerator& conf) {
    // The search matches on the record's address, through GeneratorData's comparison operator.
    // Cells keep the address of the result, so `_generators` must not relocate its elements as it
    // grows.
    const auto known = std::find(_generators.begin(), _generators.end(), &conf);
    return known != _generators.end() ? *known : _generators.emplace_back(&conf, std::vector<uint32_t>{});
}

void GridData::addGeneratorCell(CellData& cell) {
    _generatorColumns[cell.getX()] = true;
    if (!contains(_generatorCells, &cell)) {
        _generatorCells.push_back(&cell);
    }
}

// Walks down from the top row past the holes. In a column 8 high with holes at y 7 and 6, the cell
// at y 5 is the top. A column of nothing but holes stores null, which keeps the index equal to x.
void GridData::setTopCell() {
    for (int x = 0; x < _width; ++x) {
        CellData* cell = getCell(x, _height - 1);
        while (cell && cell->isHole()) {
            cell = cell->getBottom();
        }
        _topCells.push_back(cell);
    }
}

void GridData::placeGenerators(const ConfGrid& grid) {
    const KindCounts counts = countObjects();
    for (const ConfCustomGenerator& custom : grid.generators) {
        GeneratorData& generator = _generators.emplace_back(&custom.generator, std::vector<uint32_t>{});
        // Objects laid out by the map use up part of each rule's limit before the first spawn.
        generator.updateSpawnCounter(counts);
        placeOnColumns(generator,
                       custom.generator_places.empty() ? grid.default_generator_places : custom.generator_places);
    }
}

void GridData::placeDefaultGenerators(const ConfGrid* grid) {
    if (!grid) {
        placeOnColumns(_generators.emplace_back(nullptr, std::vector<uint32_t>{}), std::vector<int32_t>(_width, 1));
        return;
    }
    // The stage's own list of kinds replaces the general one altogether; the two are not merged.
    _chipKinds = grid->level_object.empty() ? boardRules().combination_object : grid->level_object;
    placeOnColumns(_generators.emplace_back(&grid->default_generator, _chipKinds), grid->default_generator_places);
}

void GridData::placeOnColumns(GeneratorData& generator, const std::vector<int32_t>& places) {
    // Surplus entries are ignored, and columns beyond a short list get no generator: {1, 0, 1} on
    // a board 5 wide serves columns 0 and 2.
    for (size_t x = 0; x < std::min(places.size(), _topCells.size()); ++x) {
        if (places[x] != 0 && _topCells[x]) {
            _topCells[x]->pushGenerator(&generator);
            addGeneratorCell(*_topCells[x]);
        }
    }
}

}  // namespace game
