// The base of the game's views and windows, and what a layout of an asset library becomes.
#pragma once

#include <cstdint>
#include <memory>

#include "display/nodes/entity_protocol.h"
#include "engine/node.h"
#include "engine/render/blend.h"

namespace game {

class EntityNode : public engine::Node, public EntityProtocol {
public:
    /// Marks the child that fitImage put in.
    static constexpr int kFittedImageTag = 32768;

    /// Opacity and colour cascade to the children.
    EntityNode();
    static EntityNode* create();

    void update(float) override {}
    void setTimeCompression(float) override {}
    float getTimeCompression() const override { return 1; }

    /// A direct child first; then depth first, but only through entity nodes: never into masks, sprites or labels.
    engine::Node* findChildByTag(int tag) override;
    engine::Node* findChildByName(std::string_view name) override;

    /// Replaces the first child, if there is one.
    void setImage(engine::Node* image) override;
    /// Centres `image`, which stands at the origin, on the first child and hides that placeholder; an image fitted
    /// earlier goes. With `fit` it is scaled: by `scale` if `useScale`, else to the largest size that the placeholder
    /// holds.
    virtual void fitImage(engine::Node* image, bool fit, bool useScale = false, float scale = 1);
    /// The symbol hash of the entity node that was last fitted in.
    uint32_t getFitHash() const { return _fitHash; }

    /// The id of the asset symbol that the node was built from; 0 for a nested node.
    uint32_t getSymbolHash() const { return _symbolHash; }
    void setSymbolHash(uint32_t hash) { _symbolHash = hash; }

    /// Copies the entity nodes, sprites and labels beneath, the labels without their text, and no other kind of node.
    EntityNode* clone() override;

    /// These reach every child but the labels.
    void setGLProgram(std::shared_ptr<const engine::ShaderProgram> program) override;
    void setGLProgramState(std::shared_ptr<engine::ShaderState> state) override;
    /// Reaches the sprites beneath.
    virtual void setBlendFunc(engine::BlendFunc blend);

    /// An inactive button ignores touches.
    virtual void setActiveState(bool active) { _active = active; }
    bool isActive() const { return _active; }

protected:
    static void passBlendFunc(engine::Node* node, engine::BlendFunc blend);

private:
    bool _active = true;
    uint32_t _fitHash = 0;
    uint32_t _symbolHash = 0;
};

}  // namespace game
