/*
 * Runs a board's model and view together on a test stage and plays the part of their controller.
 * Each step advances the stage, the model and the view, then lets the dispatcher deliver events;
 * onEvent() records them and follows state changes, which decide whether touches are accepted.
 * Touches go through the same dispatcher, so a test follows them with step() or settle() to see
 * their effect.
 */
#include "support/board_view/shown_board.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board_view/board_view_host.h"
#include "records/economy/boosters.h"
#include "support/display/packed_content.h"

namespace support {

using namespace game;

void loadBoardContent() {
    loadPackedContent();
    BoardHost::install(std::make_unique<BoardViewHost>());
}

TextStage packedStage(std::vector<std::string> rows) {
    TextStage stage(std::move(rows));
    // The TextStage constructor has already made an entry for O, a chip that is not among the five
    // this level uses.
    std::erase_if(stage.legend, [](const ConfLegend& entry) { return entry.symbol == "O"; });
    stage.level_object = ids({"@chip/red", "@chip/green", "@chip/blue", "@chip/yellow", "@chip/purple"});
    const std::string any = "@chip/random";
    stage.with('?', {any});
    stage.with('-', {"@chip/red", "@power/h-line"}).with('|', {"@chip/red", "@power/v-line"});
    stage.with('+', {"@chip/red", "@power/bomb"});
    stage.with('w', {"@chip/weed1", any}).with('W', {"@chip/weed2", any});
    stage.with('c', {any, "@chip/chain"}).with('C', {any, "@chip/chain2"});
    stage.with('i', {any, "@chip/ice1"}).with('I', {any, "@chip/ice2"});
    stage.with('x', {"@chip/box1"}).with('X', {"@chip/box3"}).with('f', {"@chip/frog3"});
    stage.with('(', {"@chip/broken_heartL"}).with(')', {"@chip/broken_heartR"});
    stage.with('1', {"@chip/portal_entrance", any}).with('2', {"@chip/portal_exit", any}).portal('1', '2');
    return stage;
}

ShownBoard::ShownBoard(Stage& stage, ConfGrid conf, bool tutorial, uint32_t seed)
    : _stage(stage), _conf(std::move(conf)), _layer(stage.add(engine::make<engine::Node>())) {
    // Subscribing comes first so that events of the setup reach onEvent() too, and the lock keeps
    // them back until the view exists as well.
    _dispatcher.subscribe([this](const EventData& event) { onEvent(event); });
    const DispatcherLock untilBuilt = _dispatcher.hold();
    _data.seed(seed);
    _data.init(&_dispatcher, &_conf, tutorial);
    _view->init(&_data, _layer, &_dispatcher);
    untilBuilt.release();
    settle();
    _events.clear();
}

ShownBoard::~ShownBoard() {
    // The body runs before the members are destroyed, so the layer leaves the stage while the view
    // still exists.
    _layer->removeFromParent();
}

ObjectView& ShownBoard::at(CellPoint cell) {
    // The cell needs at least one object, as back() of an empty stack is undefined.
    return *_view->getObjectById(_data.getCell(cell)->getStack().back()->getId());
}

engine::Vec2 ShownBoard::worldOf(CellPoint cell) const {
    return _view->getRoot()->convertToWorldSpace(_view->convertDataPositionToViewPosition(cell.x, cell.y));
}

void ShownBoard::onEvent(const EventData& event) {
    _events.push_back(event);
    if (event.getType() == EventKind::UseBooster) disarm();
    if (event.getType() != EventKind::ChangeState) return;
    _state = event.getState();
    // Any other state withdraws an offer that step() has not taken yet.
    _offersHint = _state == GameState::Idle;
    if (_state == GameState::Idle) {
        _view->onLightMove();
        _data.resetStateFlags();
    }
}

void ShownBoard::step(float seconds) {
    _stage.step(seconds);
    _data.update(seconds);
    _view->update(seconds);
    _dispatcher.update();
    // While the dispatcher is held, the hint and the first move wait; _offersHint stays set for a
    // later step.
    if (_dispatcher.isLock()) return;
    // The exchange clears the flag, so one entry into Idle lights one move, not one per frame.
    if (std::exchange(_offersHint, false)) _view->lightMove(_data.getPossibleMoves());
    if (_state == GameState::Idle) _data.firstMove();
    if (_state == GameState::Busy) _view->unLightMove();
}

void ShownBoard::settle() {
    constexpr int kMostFrames = 10'000;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        step();
        if (isOpen() || isOver()) return;
    }
    // This marks the test as failed without stopping it, so the caller carries on with an
    // unsettled board.
    ADD_FAILURE() << "The board does not come to rest";
}

bool ShownBoard::takesTouches() const {
    return _state == GameState::Idle || _state == GameState::BoosterTarget;
}

bool ShownBoard::isOpen() const {
    return takesTouches() && !_dispatcher.isLock() && _data.getState() == GridData::State::Idle;
}

bool ShownBoard::isHeld() {
    // Asking may deliver pending events, and through them change the state, before the lock is
    // read.
    _dispatcher.update();
    return _dispatcher.isLock();
}

void ShownBoard::touch(EventData event) {
    if (takesTouches()) _dispatcher.push(std::move(event));
}

void ShownBoard::press(engine::Vec2 point) {
    touch(EventData::createTouchBegan(point.x, point.y));
}

void ShownBoard::moveTo(engine::Vec2 point) {
    touch(EventData::createTouchMove(point.x, point.y));
}

void ShownBoard::release() {
    touch(EventData::createTouchEnd());
}

void ShownBoard::tap(CellPoint cell) {
    press(worldOf(cell));
    release();
}

void ShownBoard::drag(CellPoint from, CellPoint to) {
    press(worldOf(from));
    moveTo(worldOf(to));
    release();
}

void ShownBoard::arm(std::string_view booster) {
    // A request at any other moment is silently dropped, so a test has to settle first.
    if (_state != GameState::Idle || _data.getState() != GridData::State::Idle) return;
    const auto& proto = ConfigManager::getInstance().require<ProtoBooster>(booster);
    _view->unLightMove();
    _data.prepareToUseBooster(proto);
    _view->prepareToUseBooster(&proto);
    _dispatcher.push(EventData::createChangeState(GameState::BoosterTarget));
}

void ShownBoard::disarm() {
    _data.resetBooster();
    _view->resetBooster();
    // If the model is still busy, no return to Idle is announced from here; the booster is merely
    // put away.
    if (_data.getState() == GridData::State::Idle) _dispatcher.push(EventData::createChangeState(GameState::Idle));
}

std::vector<EventData> ShownBoard::events(EventKind kind) const {
    std::vector<EventData> found;
    std::copy_if(_events.begin(), _events.end(), std::back_inserter(found),
                 [kind](const EventData& event) { return event.getType() == kind; });
    return found;
}

}  // namespace support
