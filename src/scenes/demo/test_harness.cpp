/*
 * Builds pages out of text rows and stacks them as children of the harness, the last child being
 * the visible one. Touching an entry makes its page and hands it to open(); the back key removes
 * the last child and uncovers the one before.
 */
#include "scenes/demo/test_harness.h"

#include "display/node_utils.h"
#include "display/nodes/entity_node.h"
#include "engine/director.h"
#include "engine/text/label.h"
#include "scenes/demo/window_demo.h"

namespace game {

namespace {

constexpr float kFontSize = 30;
constexpr float kRowHeight = 70;
/// Beneath the title, the subtitle and a gap.
constexpr int kFirstEntryRow = 3;

/// Adds a centred line of text to the page. Rows count from 0, at the top.
EntityNode* addRow(engine::Layer& page, int row, const std::string& name, const std::string& text) {
    EntityNode* line = EntityNode::create();
    line->setName(name);
    const engine::Size size = page.getContentSize();
    // On a page 960 high, row 0 lies at 890 and the first entry, row 3, at 680.
    line->setPosition(size.width / 2, size.height - kRowHeight * static_cast<float>(row + 1));
    if (engine::Label* label = engine::Label::create({.fontSize = kFontSize}, text)) line->addChild(label);
    page.addChild(line);
    return line;
}

}  // namespace

TestCase::TestCase(const std::string& title, const std::string& subtitle) {
    addRow(*this, 0, "title", title);
    addRow(*this, 1, "subtitle", subtitle);
}

void TestList::addTest(const std::string& name, PageMaker makePage) {
    const auto openPage = [this, makePage = std::move(makePage)] {
        // The parent is looked up at the touch, because a list that adds entries in its
        // constructor has no parent yet.
        if (auto* harness = dynamic_cast<TestHarness*>(getParent())) harness->open(makePage());
    };
    NodeUtils::setBtnTouchEvent(addRow(*this, kFirstEntryRow + _entries++, name, name), openPage, 1, false, true);
}

bool TestHarness::initScene() {
    auto* root = engine::make<TestList>("Tests");
    root->addTest<WndsTests>("Windows test: Game Windows");
    open(root);
    return true;
}

void TestHarness::open(TestCase* page) {
    if (!page) return;
    // Hidden but kept, so that onBackPress() can show it again. The root list finds nothing to
    // hide.
    if (!getChildren().empty()) getChildren().back()->setVisible(false);
    addChild(page);
}

void TestHarness::onBackPress() {
    // Leaving here with one child ensures that a page remains to be shown after the removal below.
    if (getChildren().size() == 1) return engine::Director::getInstance().end();
    removeChild(getChildren().back().get());
    getChildren().back()->setVisible(true);
}

}  // namespace game
