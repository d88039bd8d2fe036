/*
 * Board pushes an action into the headless board's dispatcher, lets the turn run to its end and
 * keeps the events that came of it. Tests then look at the result as rows of symbols, as names of
 * kinds and powers, or through faults(), which compares the cells with the grid's object list.
 * RecordingHost answers the questions the board puts to the game around it and writes down sounds
 * and lent boosters. Events gather until the next action clears them.
 */
#include "support/board/board_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "records/economy/boosters.h"
#include "records/economy/modifiers.h"

namespace support {
namespace {

using namespace game;

void checkCell(const CellData& cell, std::vector<std::string>& faults) {
    const auto require = [&](bool holds, const char* fault) {
        if (!holds) {
            faults.push_back(fault + (" at " + std::to_string(cell.getX()) + "," + std::to_string(cell.getY())));
        }
    };
    std::set<EnumObjectLayer::Value> filled;
    for (const ObjectData* object : cell.getStack()) {
        require(object->getCell() == &cell && object->getPosition() == cell.getPosition(), "a misplaced object");
        require(!object->isPrepareToDie(), "a dead object");
        require(!object->getConfig()->is<ConfRandom>(), "a placeholder");
        // The layer is noted only for physical objects, since the test before it ends the
        // evaluation for others. Insertion fails when the layer is already taken, so two carpets
        // may share a layer but two chips may not.
        require(!object->isPhysical() || filled.insert(object->getLayer()).second, "two objects on a layer");
    }
    require(std::ranges::count_if(cell.getStack(), &ObjectData::isMovable) <= 1, "two movable objects");
}

}  // namespace

RecordingHost& RecordingHost::install() {
    BoardHost::install(std::make_unique<RecordingHost>());
    // The cast holds because the host handed over in the line above is the current one.
    return static_cast<RecordingHost&>(getInstance());
}

std::vector<StockAmount> RecordingHost::rewardPick(const ConfReward& reward) {
    // An id of 0 names no stock, and the reward is then empty.
    return reward.proto_id ? std::vector<StockAmount>{{reward.proto_id, reward.amount}} : std::vector<StockAmount>{};
}

const ConfModifiers* RecordingHost::getConfModifiers() {
    // Null unless a test has added that config, as loadBoardConfig() does not.
    return ConfigManager::getInstance().find<ConfModifiers>("@config/modifiers");
}

Board::Board(ConfGrid stage, BoardOptions options)
    : _stage(std::move(stage)), _board(&_stage, options.seed, options.tutorial) {
    // Subscribed before settling, so events() also holds what happened while the board opened, up
    // to the first action.
    dispatcher().subscribe([this](const EventData& event) { _events.push_back(event); });
    if (options.open) {
        settle();
    }
}

void Board::settle() {
    EXPECT_TRUE(_board.settle()) << "The turn does not end";
}

void Board::play(EventData action) {
    _events.clear();
    dispatcher().push(std::move(action));
    // Must come before settle(), which adds events of its own behind this one.
    _events.pop_back();  // The action itself, which reaches the last subscriber after what the board answered at once.
    settle();
}

void Board::swap(CellPoint from, CellPoint to) {
    play(EventData::createTrySwap(from, to));
}

void Board::forceSwap(CellPoint from, CellPoint to) {
    play(EventData::createForceSwap(from, to));
}

void Board::useBooster(std::string_view name, CellPoint cell) {
    play(EventData::createUseBooster(cell, &ConfigManager::getInstance().require<ProtoBooster>(name)));
}

Picture Board::picture() {
    Picture rows(grid().getHeight());
    for (const CellData& each : grid().getCells()) {
        // Row 0 is the top while y counts upwards: with three rows, y = 0 goes to row 2. Symbols
        // are appended, so the columns are right only because the cells of a row come in order of
        // x.
        rows[rows.size() - 1 - each.getY()] += symbolOf(each);
    }
    return rows;
}

Picture Board::deaths() {
    Picture rows = picture();
    for (const ObjectRef& object : grid().getObjects()) {
        if (object->isPrepareToDie()) {
            // Indexes by column, which relies on every cell being drawn as one character.
            rows[rows.size() - 1 - object->getY()][object->getX()] = '*';
        }
    }
    return rows;
}

std::vector<std::string> Board::kindsAt(CellPoint point) {
    std::vector<std::string> names;
    for (const ObjectData* object : cell(point).getStack()) {
        names.push_back(object->getConfig()->strid);
    }
    return names;
}

std::vector<std::string> Board::powersAt(CellPoint point) {
    std::vector<std::string> names;
    for (const ObjectData* object : cell(point).getStack()) {
        for (const ConfPower* power : object->getPowers()) {
            names.push_back(power->strid);
        }
    }
    return names;
}

size_t Board::count(std::string_view kind) {
    // Objects that are dead but not yet swept up are still in the list and count too.
    return std::ranges::count(grid().getObjects(), configId(kind), &ObjectData::getKindId);
}

std::vector<EventData> Board::events(EventKind kind) const {
    std::vector<EventData> found;
    std::ranges::copy_if(_events, std::back_inserter(found),
                         [kind](const EventData& event) { return event.type == kind; });
    return found;
}

std::vector<EventKind> Board::eventKinds() const {
    std::vector<EventKind> kinds;
    std::ranges::transform(_events, std::back_inserter(kinds), &EventData::type);
    return kinds;
}

std::vector<std::string> Board::faults() {
    std::vector<std::string> faults;
    std::vector<const ObjectData*> stacked;
    for (const CellData& each : grid().getCells()) {
        checkCell(each, faults);
        stacked.insert(stacked.end(), each.getStack().begin(), each.getStack().end());
    }
    // The stacks were gathered cell by cell, while the object list runs by id. Once sorted, the
    // two must hold the same pointers, so an object that is missing, extra or stacked twice shows
    // up.
    std::ranges::sort(stacked, {}, &ObjectData::getId);
    if (!std::ranges::equal(stacked, grid().getObjects(), {}, {}, &ObjectRef::get)) {
        faults.push_back("the object list differs from the cells' stacks");
    }
    // A board at rest has nothing left to do, even if its cells look right.
    if (grid().hasQueuedWork()) {
        faults.push_back("a queue is not empty");
    }
    return faults;
}

}  // namespace support
