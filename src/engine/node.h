// A node of the scene tree: it has a place in its parent, holds its children, and may draw, animate and take input.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/action.h"
#include "engine/input/listeners.h"
#include "engine/ref.h"
#include "runtime/color.h"
#include "runtime/geometry.h"

namespace engine {

class Renderer;
class ShaderProgram;
class ShaderState;

using runtime::Affine;
using runtime::Rect;
using runtime::Rgb;
using runtime::Rgba;
using runtime::RgbaF;
using runtime::Size;
using runtime::Vec2;

/// Whether a node that leaves its parent also loses the actions, schedules and listeners of its subtree.
enum class Cleanup : bool { No, Yes };

class Node : public Ref {
public:
    static constexpr int kNoTag = -1;
    static constexpr uint8_t kOpaque = 255;

    Node();
    ~Node() override;

    // The tree

    /// The child is taken from any parent it has, without clean-up. Null is logged and ignored.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    /// A removed node lives until the frame ends, so a callback may remove its own node or any other. What is not a
    /// child is ignored.
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);

    Node* getParent() const { return _parent; }
    /// Always in drawing order: by local z, then by arrival. Copy the list before changing it in a loop.
    const std::vector<RefPtr<Node>>& getChildren() const { return _children; }
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;

    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    const void* getUserData() const { return _userData; }
    void setUserData(const void* data) { _userData = data; }

    // Place. The position is that of the anchor, measured from the parent's lower-left corner.

    Vec2 getPosition() const { return _position; }
    void setPosition(Vec2 position) { setPlacement(_position, position); }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, _position.y}); }
    void setPositionY(float y) { setPosition({_position.x, y}); }
    /// Kept for the node's owner; the view is flat, so it moves nothing.
    float getPositionZ() const { return _positionZ; }
    void setPositionZ(float z) { _positionZ = z; }

    /// In parts of the content size; (0, 0), the default, is the lower-left corner.
    Vec2 getAnchorPoint() const { return _anchor; }
    void setAnchorPoint(Vec2 anchor) { setPlacement(_anchor, anchor); }
    /// A node that lays itself out on demand overrides this.
    virtual Size getContentSize() const { return _contentSize; }
    virtual void setContentSize(Size size) { _contentSize = size; }

    float getScaleX() const { return _scale.x; }
    float getScaleY() const { return _scale.y; }
    /// The scale of a node that is scaled alike both ways.
    float getScale() const { return _scale.x; }
    void setScale(float x, float y) { setPlacement(_scale, {x, y}); }
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float x) { setScale(x, _scale.y); }
    void setScaleY(float y) { setScale(_scale.x, y); }

    /// Degrees, clockwise. Skew X turns the node's upright edges and skew Y its level ones; a rotation sets both.
    float getRotation() const { return _skew.x; }
    void setRotation(float degrees) { setPlacement(_skew, {degrees, degrees}); }
    float getRotationSkewX() const { return _skew.x; }
    float getRotationSkewY() const { return _skew.y; }
    void setRotationSkewX(float degrees) { setPlacement(_skew, {degrees, _skew.y}); }
    void setRotationSkewY(float degrees) { setPlacement(_skew, {_skew.x, degrees}); }

    const Affine& getNodeToParentTransform() const;
    Affine getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getNodeToWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return getNodeToWorldTransform().inverted().apply(worldPoint); }
    /// The content rectangle in the parent's space, without the children.
    Rect getBoundingBox() const { return getNodeToParentTransform().bounds({{}, getContentSize()}); }

    // Looks

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// True if neither the node nor any ancestor is hidden.
    bool isVisibleInTree() const;

    uint8_t getOpacity() const { return _tint.a; }
    void setOpacity(uint8_t opacity);
    Rgb getColor() const { return _tint.rgb(); }
    void setColor(Rgb color);
    /// A cascading node multiplies its children's opacity or colour by its own displayed one. Off by default.
    void setCascadeOpacityEnabled(bool enabled);
    void setCascadeColorEnabled(bool enabled);
    /// Colour and opacity after the cascade.
    Rgba getDisplayedTint() const { return _displayedTint; }
    uint8_t getDisplayedOpacity() const { return _displayedTint.a; }

    /// The shader that a sprite or a particle system draws with; nodes may share one. Null sets, and a new node has,
    /// ShaderState::spriteDefault().
    const std::shared_ptr<ShaderState>& getGLProgramState() const;
    virtual void setGLProgramState(std::shared_ptr<ShaderState> state) { _shader = std::move(state); }
    /// Gives the node a state of its own for the program.
    virtual void setGLProgram(std::shared_ptr<const ShaderProgram> program);

    // Drawing order

    /// Orders siblings; a child with a negative one is drawn beneath its parent.
    int getLocalZOrder() const { return _localZOrder; }
    void setLocalZOrder(int order);
    /// Lifts the node, with those descendants that have none of their own, above all that has a lower one within the
    /// nearest draw group. What clips the node goes on clipping it.
    float getGlobalZOrder() const { return _globalZOrder; }
    void setGlobalZOrder(float order) { _globalZOrder = order; }
    /// A group is drawn in one piece: no global z inside it reaches outside.
    bool isDrawGroup() const { return _isDrawGroup; }
    void setDrawGroup(bool group) { _isDrawGroup = group; }

    // Drawing. None of these may change the tree.

    /// Draws the node alone, without its children.
    virtual void draw(Renderer& renderer, const Affine& toWorld);
    /// True for a node whose draw() shows something. A frame asks only these to draw, and brackets only what they
    /// show; the others are places in the tree.
    virtual bool drawsItself() const { return false; }
    /// A node that answers true has all drawing of itself and its subtree put between beginSubtree and endSubtree.
    /// The pairs nest, and come more than once a frame when a global z splits the subtree.
    virtual bool bracketsSubtree() const { return false; }
    virtual void beginSubtree(Renderer& renderer, const Affine& toWorld);
    virtual void endSubtree(Renderer& renderer, const Affine& toWorld);

    // Time. Updates, timers, actions and listeners work only while the node is in the running scene and not paused,
    // whether it is visible or not; those given earlier wait.

    bool isRunning() const { return _running; }
    bool isPaused() const { return _paused; }
    /// Concerns this node alone, not its children.
    void pause();
    void resume();
    bool isLive() const { return _running && !_paused; }

    /// Called every frame between scheduleUpdate and unscheduleUpdate.
    virtual void update(float seconds);
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Replaces a pending callback of the same key.
    void scheduleOnce(std::string key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    /// The action takes its first step in the next frame, and is destroyed as soon as it ends or is stopped.
    ActionId runAction(Action action);
    /// Stopping calls nothing, and is safe from inside an action.
    void stopAction(ActionId id);
    void stopAllActions();
    int getNumberOfRunningActions() const { return _runningActions; }

    // Input

    /// Adds a listener of one of the kinds in listeners.h. It lives until it or the node is removed.
    template <std::derived_from<Listener> L>
    L* listen() {
        const RefPtr<L> listener = makeRef<L>();
        addListener(listener);
        return listener;
    }
    void removeListener(Listener* listener);
    const std::vector<RefPtr<Listener>>& getListeners() const { return _listeners; }
    /// A node that cuts its subtree off answers false where it does, and no touch can begin there in the subtree.
    virtual bool admitsTouchAt(Vec2 /*worldPoint*/) const { return true; }

    /// Stops the actions, schedules and listeners of the whole subtree.
    void cleanup();

protected:
    // Notices for subclasses, which need not call these versions. A parent hears each before its children, except
    // onExit.

    virtual void onEnter() {}
    /// The scene's fade has ended, or there was none; for a node added later, it follows onEnter at once.
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}

private:
    friend class ActionRunner;
    friend class Director;

    void insertInOrder(RefPtr<Node> child);
    void addListener(Listener* listener);
    void stopOwnActivity();
    void enter();
    void finishEntering();
    void exit();
    void syncSchedules();
    void refreshTint();
    void refreshChildrenTint();

    void setPlacement(Vec2& field, Vec2 value) {
        _transformIsStale |= field != value;
        field = value;
    }

    // What each frame's walks through the tree read of every node comes first, so that they cost few cache lines.
    const void* _userData = nullptr;
    std::vector<RefPtr<Node>> _children;
    int _localZOrder = 0;
    float _globalZOrder = 0;
    Rgba _tint;
    Rgba _displayedTint;
    bool _visible = true;
    bool _isDrawGroup = false;
    bool _cascadesOpacity = false;
    bool _cascadesColor = false;
    mutable bool _transformIsStale = false;
    mutable Affine _transform;
    mutable Size _transformedSize;  ///< The content size that the transform was made for.
    Size _contentSize;
    std::shared_ptr<ShaderState> _shader;

    Vec2 _position;
    float _positionZ = 0;
    Vec2 _anchor;
    Vec2 _scale{1, 1};
    Vec2 _skew;

    Node* _parent = nullptr;
    std::vector<RefPtr<Listener>> _listeners;
    std::string _name;
    int _tag = kNoTag;

    bool _running = false;
    bool _finishedEntering = false;
    bool _paused = false;
    bool _hasSchedules = false;
    int _runningActions = 0;
};

/// A walk through a tree waits mostly for nodes to come from memory. Asking for all children of a node at once, before
/// visiting the first, lets those waits overlap; it changes nothing else.
inline void prefetchChildren(const Node& node) {
    for (const RefPtr<Node>& child : node.getChildren()) {
        const auto* bytes = reinterpret_cast<const char*>(child.get());
        __builtin_prefetch(bytes);
        __builtin_prefetch(bytes + 64);  // What a frame reads of a node lies in its first two cache lines.
    }
}

/// Asks for the list of a node's children, whose node is already at hand or on its way.
inline void prefetchChildList(const Node& node) {
    if (!node.getChildren().empty()) __builtin_prefetch(node.getChildren().data());
}

}  // namespace engine
