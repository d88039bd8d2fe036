// A node's place in the tree and on the screen, and its tint.
#include "engine/node.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shader.h"
#include "runtime/platform_log.h"

namespace engine {
namespace {

// The product is formed as an int, so it cannot overflow, and the division rounds down: 128 * 128
// / 255 gives 64. A factor of 255 leaves the other value as it is.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(a * b / Node::kOpaque);
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    stopOwnActivity();
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->refreshTint();  // A child that lives on shows its own tint, as one removed does.
    }
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->_localZOrder : 0);
}

// Leaving the old parent comes first, even if that is this node, so a child is never in two lists.
// The link, place and tint are set before the notices, which can therefore rely on them. The child
// then catches up with as much of entering as this node has done.
void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        runtime::logError("A null child was offered to the node \"%s\"", _name.c_str());
        return;
    }
    child->removeFromParent(Cleanup::No);
    child->_parent = this;
    child->_localZOrder = localZOrder;
    insertInOrder(child);
    child->refreshTint();
    if (_running) child->enter();
    if (_finishedEntering) child->finishEntering();
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->_parent != this) return;
    // The list may hold the last reference, and both the exit notices and the lines after the
    // erase still need the child.
    keepUntilFrameEnds(child);
    child->exit();
    // An exit notice may itself have removed the child.
    if (child->_parent == this) {
        child->_parent = nullptr;
        _children.erase(std::find(_children.begin(), _children.end(), child));
        child->refreshTint();
    }
    // Follows the exit, so onExit still finds the node's actions, schedules and listeners in
    // place.
    if (cleanup == Cleanup::Yes) child->cleanup();
}

void Node::removeAllChildren(Cleanup cleanup) {
    for (Node* child : std::vector(_children)) removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

Node* Node::getChildByName(std::string_view name) const {
    for (Node* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

void Node::setLocalZOrder(int order) {
    // The new order is stored even without a parent, and addChild without an order uses it later.
    if (std::exchange(_localZOrder, order) == order || !_parent) return;
    // Holds the node while it is in no list, since erasing might otherwise drop its last
    // reference.
    RefPtr<Node> self = this;
    std::erase(_parent->_children, this);
    _parent->insertInOrder(std::move(self));
}

// Finds the first sibling with a higher order, so the child lands after its equals: an order of 0
// among 0, 0, 1 goes to index 2. The list must already be sorted, which holds because each
// insertion and change of order comes through here.
void Node::insertInOrder(RefPtr<Node> child) {
    const auto above = std::upper_bound(_children.begin(), _children.end(), child->_localZOrder,
                                        [](int order, const Node* other) { return order < other->_localZOrder; });
    _children.insert(above, std::move(child));
}

const Affine& Node::getNodeToParentTransform() const {
    const Size size = getContentSize();
    // The size is compared as well because getContentSize is virtual and setContentSize does not
    // mark the transform stale.
    if (!_transformIsStale && size == _transformedSize) return _transform;

    Affine map{.a = _scale.x, .d = _scale.y};
    if (_skew != Vec2{}) {
        // Each skew turns one axis. A rotation sets both alike: 90 degrees at scale 1 gives 0, -1,
        // 1, 0, a clockwise quarter turn.
        const float upright = runtime::toRadians(_skew.x);
        const float level = runtime::toRadians(_skew.y);
        map = {std::cos(level) * _scale.x, -std::sin(level) * _scale.x, std::sin(upright) * _scale.y,
               std::cos(upright) * _scale.y};
    }
    // The map has no translation yet, so this finds where the anchor falls and shifts it onto the
    // position. With position (200, 100), anchor (0.5, 0.5), size 100 by 50 and scale 2, the
    // corner is (100, 50).
    const Vec2 corner = _position - map.apply({_anchor.x * size.width, _anchor.y * size.height});
    map.tx = corner.x;
    map.ty = corner.y;

    _transformedSize = size;
    _transformIsStale = false;
    return _transform = map;
}

Affine Node::getNodeToWorldTransform() const {
    return _parent ? _parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

bool Node::isVisibleInTree() const {
    return _visible && (!_parent || _parent->isVisibleInTree());
}

void Node::setOpacity(uint8_t opacity) {
    // What is displayed follows every change above, so an unchanged opacity changes nothing. Clips set it each step.
    if (_tint.a == opacity) return;
    _tint.a = opacity;
    refreshTint();
}

void Node::setColor(Rgb color) {
    _tint = {color.r, color.g, color.b, _tint.a};
    refreshTint();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    _cascadesOpacity = enabled;
    // The node's own displayed tint has not changed, so refreshTint would stop before reaching the
    // children.
    refreshChildrenTint();
}

void Node::setCascadeColorEnabled(bool enabled) {
    _cascadesColor = enabled;
    refreshChildrenTint();
}

void Node::refreshTint() {
    Rgba tint = _tint;
    if (_parent && _parent->_cascadesColor) {
        const Rgba above = _parent->_displayedTint;
        tint = {multiply(tint.r, above.r), multiply(tint.g, above.g), multiply(tint.b, above.b), tint.a};
    }
    if (_parent && _parent->_cascadesOpacity) tint.a = multiply(tint.a, _parent->_displayedTint.a);
    // The new value is stored before the children are refreshed, since they read it. An unchanged
    // result ends the walk here, which spares the subtree.
    if (std::exchange(_displayedTint, tint) != tint) refreshChildrenTint();
}

void Node::refreshChildrenTint() {
    for (Node* child : _children) child->refreshTint();
}

const std::shared_ptr<ShaderState>& Node::getGLProgramState() const {
    return _shader ? _shader : ShaderState::spriteDefault();
}

void Node::setGLProgram(std::shared_ptr<const ShaderProgram> program) {
    _shader = std::make_shared<ShaderState>(std::move(program));
}

void Node::draw(Renderer&, const Affine&) {}

void Node::beginSubtree(Renderer&, const Affine&) {}

void Node::endSubtree(Renderer&, const Affine&) {}

}  // namespace engine
