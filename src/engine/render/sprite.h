// A node that shows a rectangle of a texture at its natural size, from the node's lower left corner.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/render/blend.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite : public Node {
public:
    /// Anchored at its middle, with the size of what it shows. Without a texture it draws nothing.
    explicit Sprite(std::shared_ptr<Texture> texture = nullptr);
    /// `rect` is in points from the texture's top left.
    Sprite(std::shared_ptr<Texture> texture, const Rect& rect);

    const std::shared_ptr<Texture>& getTexture() const { return _texture; }
    const Rect& getTextureRect() const { return _rect; }
    /// Both give the sprite the content size of what it now shows. Setting another afterwards stretches nothing.
    void setTexture(std::shared_ptr<Texture> texture);
    void setTexture(std::shared_ptr<Texture> texture, const Rect& rect);

    BlendFunc getBlendFunc() const { return _blend; }
    void setBlendFunc(BlendFunc blend) { _blend = blend; }

    void draw(Renderer& renderer, const Affine& toWorld) override;
    bool drawsItself() const override { return true; }

private:
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    Rect _texCoords;
    BlendFunc _blend = kBlendPremultiplied;
};

}  // namespace engine
