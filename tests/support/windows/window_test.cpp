/*
 * Sets up a scene with a window stack for the tests, finds and touches the parts of its windows,
 * and judges how they look. The first base class loads the content, before the meta-game and the
 * stage are made. Paths are looked up by find, on which node, isShown and text build.
 * expectPresentable joins the checks of the log and the texts with a snapshot, which is drawn only
 * if the offscreen target was made at the start.
 */
#include "support/windows/window_test.h"

#include <cmath>
#include <cstdlib>

#include "display/assets/asset_factory.h"
#include "display/node_utils.h"
#include "support/display/packed_content.h"
#include "support/engine/offscreen.h"
#include "support/runtime/require.h"

namespace support {

using namespace game;
using engine::Label;
using engine::Node;

namespace {

constexpr float kSmallestReadableFont = 14;

// These bytes lead the UTF-8 sequences of U+0400 to U+047F, which include the whole Russian
// alphabet. Bytes that continue a sequence end at 0xBF, so they cannot match by chance.
bool hasCyrillic(const std::string& text) {
    return text.find_first_of("\xD0\xD1") != std::string::npos;
}

void expectReadable(const Label& label, Screen screen) {
    SCOPED_TRACE(label.getName() + ": " + label.getString());
    EXPECT_GE(label.getTTFConfig().fontSize, kSmallestReadableFont);
    // A height of zero means that there is no fixed box to overflow. One unit of slack is allowed:
    // two lines of 20 still pass in a height of 39.
    if (const float room = label.getDimensions().height; room > 0) {
        EXPECT_LE(label.getLineHeight() * static_cast<float>(label.getStringNumLines()), room + 1);
    }
    EXPECT_FALSE(screen.language == Language::English && hasCyrillic(label.getString())) << "is not translated";

    // What a list or a pager cuts off may lie anywhere.
    const engine::Vec2 middle = WindowScene::screenBox(label).center();
    // The walk starts at the label itself, and one node that admits no touch at the middle ends
    // the check before the screen is looked at.
    for (const Node* node = &label; node; node = node->getParent()) {
        if (!node->admitsTouchAt(middle)) return;
    }
    const engine::Rect visible{{}, {Stage::kWidth, static_cast<float>(screen.height)}};
    EXPECT_TRUE(visible.contains(middle)) << "is off the screen";
}

}  // namespace

void expectReadableTexts(const Node& node, Screen screen) {
    if (!node.isVisible()) return;
    if (auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty()) {
        expectReadable(*label, screen);
    }
    for (const Node* child : node.getChildren()) expectReadableTexts(*child, screen);
}

const char* snapshotFolder() {
    return std::getenv("VOSKARIN_SNAPSHOTS");
}

std::string snapshotPath(const std::string& name, Screen screen) {
    return std::string(snapshotFolder()) + "/" + name + "_" + screenName(screen) + ".png";
}

std::string screenName(Screen screen) {
    return (screen.language == Language::Russian ? "ru_" : "en_") + std::to_string(screen.height);
}

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screenName(screen);
}

ScreenContent::ScreenContent(Screen screen) : _screen(screen) {
    if (snapshotFolder()) _offscreen = std::make_unique<Offscreen>(engine::PixelSize{Stage::kWidth, screen.height});
    loadPackedContent(screen.language);
}

// Defined here because the header only declares Offscreen, and unique_ptr needs the full type to
// delete it.
ScreenContent::~ScreenContent() = default;

WindowScene::WindowScene(Screen screen) : ScreenContent(screen), stage(screen.height) {
    Node* backdrop = stage.add(AssetFactory::create("backdrops", "orchard"));
    backdrop->setPosition(Stage::kWidth / 2.f, static_cast<float>(screen.height) / 2);
    backdrop->listen<engine::TouchListener>()->onBegan = [this](const engine::Touch&) {
        ++touchesBeneath;
        return false;
    };
    stack = navigator.stack = stage.add(StackNode::create());
}

void WindowScene::push(Node* window) {
    require(stack->push(window), "The window was not made, or is on the stack already");
}

std::vector<std::string> WindowScene::openWindows() const {
    std::vector<std::string> names;
    for (const Node* child : stack->getChildren()) {
        if (auto* window = dynamic_cast<const WindowBase*>(child)) names.emplace_back(window->getLinkid());
    }
    return names;
}

Node* WindowScene::find(std::string_view path) {
    Node* newest = nullptr;
    // The scene's own children come first and the stack's second, and a later match replaces an
    // earlier one. A newer window without the path does not hide an older one that has it.
    for (const Node* parent : {static_cast<Node*>(&stage.scene()), static_cast<Node*>(stack)}) {
        for (Node* child : parent->getChildren()) {
            auto* window = dynamic_cast<WindowCore*>(child);
            if (Node* part = window ? window->findChildByPath(path) : nullptr) newest = part;
        }
    }
    return newest;
}

Node& WindowScene::node(std::string_view path) {
    Node* part = find(path);
    require(part, "No window has a node " + std::string(path));
    return *part;
}

bool WindowScene::isShown(std::string_view path) {
    // Asks find and not node, so that a missing part gives false and does not fail the test.
    const Node* part = find(path);
    return part && part->isVisibleInTree();
}

std::string WindowScene::text(std::string_view path) {
    return dynamic_cast<Label&>(node(path)).getString();
}

engine::Rect WindowScene::screenBox(const Node& node) {
    // The box is in the parent's coordinates, so the parent's transform takes it to the screen.
    // The node must have a parent.
    return node.getParent()->getNodeToWorldTransform().bounds(NodeUtils::getBoundingBoxWithChilds(&node));
}

void WindowScene::expectPresentable(const std::string& name) {
    EXPECT_THAT(log.errors(), testing::IsEmpty());
    expectReadableTexts(stage.scene(), _screen);
    snapshot(name);
}

void WindowScene::snapshot(const std::string& name) {
    if (!_offscreen) return;
    const std::string path = snapshotPath(name, _screen);
    EXPECT_TRUE(_offscreen->renderRunningScene().savePng(path)) << path;
}

}  // namespace support
