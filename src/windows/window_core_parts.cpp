// Finding and filling the parts of a window's content.
#include "display/assets/asset_factory.h"
#include "display/node_utils.h"
#include "kavrel/log.h"
#include "windows/node_path.h"
#include "windows/text_fitting.h"
#include "windows/window_core.h"

namespace game {

using engine::Label;
using engine::Node;

namespace {

constexpr float kCloseButtonReach = 2;

// Looks only at direct children, in their order. Where the label lies deeper, addButton changes no
// text.
Label* firstLabelOf(const Node& node) {
    for (Node* child : node.getChildren()) {
        if (auto* label = dynamic_cast<Label*>(child)) return label;
    }
    return nullptr;
}

}  // namespace

// Each name is searched for beneath the node found for the name before it, without going back: for
// "a/b", if the first "a" found holds no "b", the result is null even if another "a" has one. With
// no names at all the starting node itself is the result.
Node* WindowCore::walk(std::string_view path, Node* root) {
    Node* node = root ? root : this;
    for (const std::string_view name : splitPath(path)) {
        if (!node) break;
        auto* entity = dynamic_cast<EntityNode*>(node);
        node = entity ? entity->findChildByName(name) : node->getChildByName(name);
    }
    return node;
}

void WindowCore::reportMissing(std::string_view path) const {
    KAVREL_ERROR("Window '%s' has no fitting node '%s'", getLinkid(), std::string(path).c_str());
}

float WindowCore::getContentHeight() const {
    return NodeUtils::getBoundingBoxWithChilds(getContent()).size.height;
}

Node* WindowCore::setPartVisible(std::string_view path, bool visible, Node* root) {
    Node* part = expect(path, root);
    if (part) part->setVisible(visible);
    return part;
}

Label* WindowCore::setText(std::string_view path, const std::string& text, bool freeHeight, Node* root) {
    auto* label = expect<Label>(path, root);
    if (!label) return nullptr;
    fitText(*label, text);
    // The height is given up only after fitText, which needs the box as it was drawn.
    if (freeHeight) label->setDimensions({label->getDimensions().width, 0});
    return label;
}

Label* WindowCore::setPlainText(std::string_view path, const std::string& text, Node* root) {
    auto* label = expect<Label>(path, root);
    if (label) label->setString(text);
    return label;
}

Node* WindowCore::addButton(std::string_view path, const std::string& text, Callback onTap, float touchScale, bool pop,
                            Node* root, bool swallow) {
    Node* button = expect(path, root);
    if (!button) return nullptr;
    // An empty text skips the search, so the caption drawn in the symbol keeps its words.
    if (Label* caption = text.empty() ? nullptr : firstLabelOf(*button)) fitText(*caption, text);
    NodeUtils::setBtnTouchEvent(button, std::move(onTap), touchScale, pop, swallow);
    return button;
}

Node* WindowCore::addCloseButton(Callback onTap) {
    // Goes through onClose and not close, so a second tap during the slide is ignored.
    if (!onTap) onTap = [this] { onClose(); };
    return addButton("close_btn", "", std::move(onTap), kCloseButtonReach);
}

void WindowCore::swallowTouches() {
    // The window itself becomes a button without an action, which neither grows nor pops but
    // swallows the touch.
    NodeUtils::setBtnTouchEvent(this, nullptr, 1, false, true);
}

EntityNode* WindowCore::setImage(std::string_view path, const ResourceRef& image, bool fit, Node* root) {
    auto* holder = expect<EntityNode>(path, root);
    if (!holder) return nullptr;

    // A new root may have the address of one that is gone, so the entry alone does not prove that the picture is there.
    ResourceRef& last = imageRefs[{std::string(path), root}];
    // The hash tells whether the same picture was asked for last time, the tag whether the holder
    // still has a fitted one; if either fails, the picture is built anew. The key holds `root` as
    // it was passed, so null and the window itself count as different roots.
    if (last.hash != image.hash || !holder->getChildByTag(kFittedImageTag)) {
        last = image;
        holder->fitImage(AssetFactory::create(image), fit);
    }
    return holder;
}

EntityNode* WindowCore::fitPicture(std::string_view path, Node* picture, Node* root) {
    auto* holder = expect<EntityNode>(path, root);
    if (holder) holder->fitImage(picture, true);
    return holder;
}

Pager* WindowCore::addPager(Node* placeholder, const PageMaker& makePage, unsigned count) {
    if (!placeholder) return nullptr;
    auto* pager = engine::make<Pager>();
    pager->setSwallowTouches(false);
    pager->setContentSize(NodeUtils::getBoundingBoxWithChilds(placeholder).size);
    pager->setPosition(placeholder->getPosition());
    pager->setAnchorPoint(placeholder->getAnchorPoint());
    for (unsigned index = 0; index < count; ++index) {
        // makePage gets a pager that already has its size and place, so a page can be measured
        // against it. A null page is left out.
        if (engine::Layout* page = makePage(pager, index)) pager->insertPage(page, index);
    }
    // Set after the pages are in, so filling the pager does not reach pageViewEvent. The caller
    // decides where the pager goes and it may outlive the window, hence the weak pointer.
    pager->setEventCallback([window = engine::WeakPtr<WindowCore>(this)](Ref* sender, Pager::Event event) {
        if (window) window->pageViewEvent(sender, event);
    });
    return pager;
}

}  // namespace game
