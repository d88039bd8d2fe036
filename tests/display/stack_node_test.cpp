/*
 * Checks which windows a stack accepts, when it shows them and how it survives a change of parent.
 * Windows start hidden and count their onShow calls, so a test pushes a few, lets the stage run
 * and reads visibility and counts. SavedWindows is a singleton shared by the tests; both tests
 * that use it finish with nothing left to restore.
 */
#include "display/nodes/stack_node.h"

#include "display/nodes/window_base.h"
#include "display_fixture.h"
#include "support/engine/stage.h"

namespace game {
namespace {

class TestWindow : public WindowBase {
public:
    TestWindow(std::string lib, std::string linkid) : _lib(std::move(lib)), _linkid(std::move(linkid)) {
        setVisible(false);
    }

    const char* getLib() const override { return _lib.c_str(); }
    const char* getLinkid() const override { return _linkid.c_str(); }
    void onShow() override { ++shows; }

    int shows = 0;

private:
    std::string _lib;
    std::string _linkid;
};

struct WindowStack : testing::Test {
    // Declared before stack, whose initialiser adds to it.
    support::Stage stage;
    StackNode* stack = stage.add(StackNode::create());

    /// Null if the stack refuses it.
    TestWindow* open(const std::string& linkid, const std::string& lib = "hud") {
        auto* window = engine::make<TestWindow>(lib, linkid);
        return stack->push(window) ? window : nullptr;
    }
};

TEST_F(WindowStack, RefusesASecondWindowOfTheSameSymbolAndIgnoresOtherNodes) {
    stack->addChild(EntityNode::create());
    EXPECT_TRUE(open("Shop"));
    EXPECT_FALSE(open("Shop"));
    // The library counts as part of the symbol, so the same linkid from another one is accepted.
    EXPECT_TRUE(open("Shop", "other"));
    EXPECT_TRUE(open("Gift"));
    EXPECT_FALSE(stack->checkAdded(nullptr));
    EXPECT_FALSE(stack->checkAdded(EntityNode::create()));
}

TEST_F(WindowStack, WindowsOpenedTogetherShowInTurnAndALaterOneShowsOnTop) {
    TestWindow* first = open("First");
    TestWindow* second = open("Second");
    stage.run(0.1f);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(second->shows, 1);

    second->removeFromParent();
    stage.step();
    TestWindow* third = open("Third");
    stage.run(0.1f);
    // The first window got its turn once the second had gone, and the third did not have to wait
    // behind it.
    EXPECT_TRUE(first->isVisible() && third->isVisible());
    EXPECT_EQ(first->shows, 1);
}

TEST_F(WindowStack, ASavedStackKeepsItsWindowsAndWorksInAnotherParent) {
    SavedWindows& saved = SavedWindows::getInstance();
    TestWindow* waiting = open("Waiting");
    stack->fetch();
    saved.saveWindows();
    stage.run(0.1f);
    // A saved stack doesn't give its window a turn, and the pointer stays valid because the stack
    // is kept alive until it is restored.
    EXPECT_EQ(waiting->shows, 0);

    stage.scene().addChild(saved.restoreWindows());
    stage.run(0.1f);
    EXPECT_EQ(waiting->shows, 1);
    EXPECT_EQ(saved.restoreWindows(), nullptr);
}

TEST_F(WindowStack, AStackThatDiedUnsavedIsNotRestored) {
    stack->fetch();
    stack->removeFromParent();
    stage.step();
    EXPECT_EQ(SavedWindows::getInstance().restoreWindows(), nullptr);
}

}  // namespace
}  // namespace game
