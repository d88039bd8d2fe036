// What every screen does to nodes built from asset libraries: measuring, buttons, shader effects and emitters.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"

namespace engine {
class Button;
}

namespace game {

class EffectsEmitter;
class EntityNode;
class MovieClipNode;
struct ConfObject;

/// A null node is ignored everywhere.
class NodeUtils {
public:
    NodeUtils() = delete;

    /// The node's box merged with those of its descendants, hidden ones too, in its parent's space. A mask counts as
    /// the first thing that it holds.
    static engine::Rect getBoundingBoxWithChilds(const engine::Node* node);
    /// Scales an unscaled node so that this box has the given size.
    static void stretch(engine::Node* node, engine::Size size);

    // Buttons. While one is held, its child "pressed" shows in place of its child "active" and its sibling
    // "btn_shadow"; any of them may be missing.

    /// Makes an entity node a button; no other node ever takes a press. The area that answers is its box with
    /// children, scaled by `hitScale` about the centre. With `pop` it swells when pressed. `onTap` may be empty.
    static engine::TouchListener* setBtnTouchEvent(engine::Node* node, std::function<void()> onTap, float hitScale,
                                                   bool pop, bool swallow);
    /// The same through an invisible widget, whose touches also reach a list or pager around it.
    static engine::Button* setBtnTouchEventEx(engine::Node* node, std::function<void()> onTap, float hitScale,
                                              bool pop);

    // Shader effects. They leave the node active unless `deactivate` is set.

    /// Without `enable` these two restore the plain look, and always leave the node active.
    static void grayFx(EntityNode* node, bool enable, bool deactivate);
    static void sepiaFx(EntityNode* node, bool enable, bool deactivate);
    /// Always switches the effect on. True if the node did not have it yet.
    static bool flickeringFx(EntityNode* node, const ConfObject* object, bool enable, bool deactivate);
    /// Always switches the effect on. All nodes that have it share the size of the last.
    static void roundHFx(EntityNode* node, bool enable, bool deactivate);

    /// An emitter that is switched off, added to `parent` if there is one. Null if the file cannot be loaded.
    static EffectsEmitter* init_emitter(const std::string& path, engine::Node* parent = nullptr);

    /// Leaves one layer on, picked at random.
    static void randomLayerFromMC(MovieClipNode* clip);

    // The design width is fixed, so no screen needs a correction.
    static void correctNodeWidthAndPos(engine::Node*, bool) {}
    static void correctNodeWidthAndPosW(engine::Node*, bool) {}
    static float getCorrectionScale() { return 0; }
};

}  // namespace game
