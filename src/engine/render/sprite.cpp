/*
 * Shows part of a texture as one quad. Texture coordinates are worked out when the texture or
 * rectangle is set, and each draw only combines them with the node's transform, tint and blending.
 */
#include "engine/render/sprite.h"

#include "engine/render/renderer.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture) {
    setAnchorPoint({0.5f, 0.5f});
    setTexture(std::move(texture));
}

Sprite::Sprite(std::shared_ptr<Texture> texture, const Rect& rect) : Sprite() {
    setTexture(std::move(texture), rect);
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    // The size is read before the move below empties the pointer; no texture gives a size of zero.
    const Size whole = texture ? texture->getContentSize() : Size{};
    setTexture(std::move(texture), {{}, whole});
}

void Sprite::setTexture(std::shared_ptr<Texture> texture, const Rect& rect) {
    _texture = std::move(texture);
    _rect = rect;
    if (_texture) _texCoords = _texture->toTexCoords(rect);
    Node::setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!_texture || getDisplayedOpacity() == 0) return;
    renderer.drawQuad({_texture.get(), getGLProgramState().get(), _blend},
                      Quad::of({{}, _rect.size}, toWorld, _texCoords, vertexColor(getDisplayedTint(), _blend)));
}

}  // namespace engine
