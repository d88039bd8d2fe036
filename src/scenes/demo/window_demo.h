// The harness's pages for trying the yes/no dialog, which nothing in the game opens.
#pragma once

#include "scenes/demo/test_harness.h"

namespace game {

class WndsTests : public TestList {
public:
    WndsTests();
};

class GameAskWindowTest : public TestSuite {
public:
    GameAskWindowTest();
};

class WindowsTest : public TestCase {
protected:
    explicit WindowsTest(const std::string& subtitle) : TestCase("Windows Test", subtitle) {}

    /// Opens a dialog, on a new stack, with `text` as both its title and its question.
    void ask(const std::string& text, const std::string& okText, const std::string& cancelText);
};

class AskWnd1 : public WindowsTest {
public:
    AskWnd1() : WindowsTest("AskWindow Ok") {}

private:
    void onEnter() override { ask("test1", "Ok", "Cancel"); }
};

class AskWnd2 : public WindowsTest {
public:
    AskWnd2() : WindowsTest("AskWindow Yep") {}

private:
    void onEnter() override { ask("test2", "Yep", "Nope"); }
};

}  // namespace game
