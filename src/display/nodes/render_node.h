// The sprite that shows an image of an asset library.
#pragma once

#include "display/nodes/entity_protocol.h"
#include "engine/render/sprite.h"

namespace game {

class RenderNode : public engine::Sprite, public EntityProtocol {
public:
    using Sprite::Sprite;

    static RenderNode* create();
    /// Without a texture it draws nothing, but still has the rectangle's size.
    static RenderNode* createWithTexture(std::shared_ptr<engine::Texture> texture, engine::Rect rect);

    /// The same picture, place, skew and scale, anchored at its top left; nothing else is copied.
    RenderNode* clone() override;

    /// As an entity node's, but only through render nodes.
    engine::Node* findChildByTag(int tag) override;
    engine::Node* findChildByName(std::string_view name) override;

    // A still picture has no time, layers or image to replace.
    void update(float) override {}
    void setImage(engine::Node*) override {}
    void setTimeCompression(float) override {}
    float getTimeCompression() const override { return 1; }
    void setMaxLayers(int) {}
    int getMaxLayers() const { return 0; }
};

}  // namespace game
