/*
 * Fills the demo lists and opens the dialogs. WndsTests leads to GameAskWindowTest, whose AskWnd1
 * and AskWnd2 entries make pages that call ask() on entering.
 */
#include "scenes/demo/window_demo.h"

#include "windows/ask_window.h"

namespace game {

WndsTests::WndsTests() : TestList("Game Windows") {
    addTest<GameAskWindowTest>("AskWnd Test");
}

GameAskWindowTest::GameAskWindowTest() : TestSuite("AskWnd Test") {
    addTest("AskWindow OK", [] { return engine::make<TestCase>(""); });
    addTest<AskWnd1>("AskWnd1");
    addTest<AskWnd2>("AskWnd2");
}

void WindowsTest::ask(const std::string& text, const std::string& okText, const std::string& cancelText) {
    StackNode* stack = StackNode::create();
    addChild(stack);
    // Serves both answers, so neither has an effect beyond the dialog's own.
    const auto doNothing = [] {};
    stack->push(AskWindow::create(text, text, okText, cancelText, doNothing, doNothing));
}

}  // namespace game
