/*
 * Gives entity nodes a shader effect by replacing their program state, and sets their active flag
 * in the same step. The states come from MaterialSystem, which shares them between nodes, so a
 * uniform set for one node holds for the others with that effect.
 */
#include "display/effects/material_system.h"
#include "display/node_utils.h"
#include "display/nodes/entity_node.h"

namespace game {
namespace {

using ShaderPtr = std::shared_ptr<engine::ShaderState>;

/// An effect that has a material file to itself.
ShaderPtr effectNamed(const std::string& name) {
    // The name serves twice: "gray" asks for the technique "gray" in
    // "Materials/effect_gray.material".
    return MaterialSystem::getInstance().getTechnique("Materials/effect_" + name + ".material", name);
}

/// A missing effect leaves the look as it is, but a button that should be off still goes off.
void switchOn(EntityNode& node, ShaderPtr effect, bool deactivate) {
    if (effect) node.setGLProgramState(std::move(effect));
    node.setActiveState(!deactivate);
}

void apply_material_effect(EntityNode* node, bool enable, const std::string& name, bool deactivate) {
    if (!node) return;
    if (enable) {
        switchOn(*node, effectNamed(name), deactivate);
    } else {
        node->setGLProgramState(engine::ShaderState::spriteDefault());
        // Switching an effect off makes the node active even if `deactivate` is set.
        node->setActiveState(true);
    }
}

}  // namespace

void NodeUtils::grayFx(EntityNode* node, bool enable, bool deactivate) {
    apply_material_effect(node, enable, "gray", deactivate);
}

void NodeUtils::sepiaFx(EntityNode* node, bool enable, bool deactivate) {
    apply_material_effect(node, enable, "sepia", deactivate);
}

bool NodeUtils::flickeringFx(EntityNode* node, const ConfObject*, bool, bool deactivate) {
    if (!node) return false;
    const ShaderPtr before = node->getGLProgramState();
    switchOn(*node, effectNamed("flickering"), deactivate);
    // Shared states make comparing pointers enough. A second call finds the same state and gives
    // false, as does an effect that could not be loaded.
    return node->getGLProgramState() != before;
}

void NodeUtils::roundHFx(EntityNode* node, bool, bool deactivate) {
    if (!node) return;
    ShaderPtr effect = MaterialSystem::getInstance().getTechnique("Materials/effects.material", "round_h");
    if (effect) {
        const engine::Size size = getBoundingBoxWithChilds(node).size;
        // Must come before the pointer is moved into switchOn below. The size includes the node's
        // own scale.
        effect->setUniformVec2("resolution", {size.width, size.height});
    }
    switchOn(*node, std::move(effect), deactivate);
}

}  // namespace game
