/*
 * Drives the dispatcher's locks and delivery order, builds event trees by hand, and checks what
 * outlives a board. The fixture folds deliveries into one string, so an expectation on heard pins
 * down who was called, with what and in which order. Events sent under a lock wait for an update,
 * hence the alternating locks, sends and updates.
 */
#include "board/rule.h"
#include "support/board/board_test.h"

namespace game {
namespace {

class Dispatcher : public testing::Test {
protected:
    /// A subscriber that notes its name and the x of each touch, and then reacts.
    void listen(
        char name, std::function<void(int)> react = [](int) {}) {
        dispatcher.subscribe([=, this](const EventData& event) {
            heard += name + std::to_string(static_cast<int>(event.touch.x)) + " ";
            react(static_cast<int>(event.touch.x));
        });
    }
    void send(float number) { dispatcher.push(EventData::createTouchBegan(number, 0)); }

    EventDispatcher dispatcher;
    std::string heard;
};

// The nested 2 runs to its end before the delivery of 1 goes on to c. The new d hears 2 but not 1,
// because it joined after that delivery had begun.
TEST_F(Dispatcher, DeliversANestedEventFirstAndKeepsTheListADeliveryBeganWith) {
    listen('a');
    listen('b', [&](int number) {
        if (number == 1) {
            listen('d');
            send(2);
        }
    });
    listen('c');
    send(1);
    EXPECT_EQ(heard, "a1 b1 a2 b2 c2 d2 c1 ");
}

TEST_F(Dispatcher, QueuesUntilTheUpdateAfterTheLastUnlock) {
    listen('a');
    // An unlock with nothing held must not count below zero, or a single unlock would undo the two
    // locks below and the first update would deliver 1.
    dispatcher.unlock();
    dispatcher.lock();
    dispatcher.lock();
    send(1);
    dispatcher.unlock();
    dispatcher.update();
    dispatcher.unlock();
    EXPECT_TRUE(dispatcher.isLock());
    send(2);
    EXPECT_EQ(heard, "");
    dispatcher.update();
    EXPECT_EQ(heard, "a1 a2 ");
}

TEST_F(Dispatcher, ALockStopsTheDrainAfterTheCurrentEvent) {
    DispatcherLock animation = dispatcher.hold();
    // The first listener locks again during event 1, yet b still hears it. Event 2 then waits
    // through both updates until the lock is emptied.
    listen('a', [&](int) { animation = dispatcher.hold(); });
    listen('b');
    send(1);
    send(2);
    animation.release();
    dispatcher.update();
    dispatcher.update();
    EXPECT_EQ(heard, "a1 b1 ");
    animation = {};
    dispatcher.update();
    EXPECT_EQ(heard, "a1 b1 a2 b2 ");
}

TEST_F(Dispatcher, TheCopiesOfALockGiveBackOneCountBetweenThem) {
    const DispatcherLock other = dispatcher.hold();
    {
        const DispatcherLock lock = dispatcher.hold();
        const auto callback = [lock] { lock.release(); };
        callback();
        EXPECT_FALSE(lock.isHeld());
        // The callback's copy has already given the count back. Were this release or the
        // destructor to give back another, it would use up the count held by the outer lock.
        lock.release();
    }
    dispatcher.update();
    EXPECT_TRUE(dispatcher.isLock());
    other.release();
    dispatcher.update();
    EXPECT_FALSE(dispatcher.isLock());

    // The dispatcher is a temporary that dies with this statement, so the lock is released after
    // its owner is gone.
    const DispatcherLock orphan = EventDispatcher().hold();
    orphan.release();
}

TEST(EventTrees, NestingBecomesDelay) {
    loadBoardConfig();
    EventTree tree;
    EXPECT_TRUE(tree.empty());
    tree.startIteration(EventTree::Type::Dead, {}, {}, nullptr);
    tree.pushEvent(EventTree::Type::TransformSpawn);
    tree.upPause();
    tree.finishIteration();
    tree.pushEvent(EventTree::Type::Dead);
    // Node 0 is the root, 1 the iteration and 2 the event inside it, one step of 0.25 later. Node
    // 3 came after the iteration closed, so it hangs from the root without delay.
    EXPECT_THAT(tree.nodes[0].children, ElementsAre(1, 3));
    EXPECT_THAT(tree.nodes[1].children, ElementsAre(2));
    EXPECT_EQ(tree.nodes[2].pause, 0.25f);
    EXPECT_EQ(tree.nodes[3].pause, 0);

    tree.clear();
    tree.pushStub();
    EXPECT_FALSE(tree.empty());
    EXPECT_THAT(tree.nodes[0].children, IsEmpty());
}

TEST(EventTrees, ADeadTreeFilesEachDeathUnderItsCause) {
    loadBoardConfig();
    DeadTree tree;
    tree.startDeadIteration({}, {}, nullptr);
    tree.startDeadIteration({}, {}, nullptr);
    tree.finishDeadIteration();
    tree.finishDeadIteration();
    tree.pushStub();
    // The root holds the outer death and the stub; the inner death is filed under the outer one.
    EXPECT_THAT(tree.root.entries, SizeIs(2));
    EXPECT_THAT(tree.nodes[0].entries, SizeIs(1));
    EXPECT_EQ(tree.nodes[1].pause, 0.25f);
    EXPECT_EQ(tree.pause, 0);
}

TEST(Events, KeepTheirObjectsReadableAfterTheSweepAndAfterTheBoard) {
    ObjectRef dead;
    ObjectRef alive;
    {
        Board board({"GBR", "RRG"});
        board.swap({2, 1}, {2, 0});
        dead = board.events(EventKind::EventTree).at(0).tree.nodes.at(1).object;
        alive = board.at({0, 0}).share();
    }
    EXPECT_EQ(dead->getPosition(), (CellPoint{2, 0}));
    EXPECT_TRUE(dead->isPrepareToDie());
    EXPECT_EQ(dead->getCell(), nullptr);
    EXPECT_EQ(alive->getCell(), nullptr);
}

TEST(Rules, NeedTheRuleRecordButNotTheSwapTable) {
    // The death happens in a child process, so this one goes on unharmed.
    EXPECT_DEATH(Rule::getInstance(), "ASSERT.*@config/rule");

    RecordingHost::install();
    editRules().special_swap = 7;
    editRules().wnd_goals_timeout = 3;
    LogCapture log;
    EXPECT_EQ(Rule::getInstance().getCellSize(), (runtime::Size{64, 72}));
    EXPECT_EQ(Rule::getInstance().getGoalsTimeout(), 3);
    EXPECT_THAT(log.errors(), SizeIs(1));
    EXPECT_THAT(Board({"MR"})->getPossibleMoves(), IsEmpty());
}

}  // namespace
}  // namespace game
