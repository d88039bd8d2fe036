// A ribbon that trails the node's position through its parent, thinning and fading with age.
#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/render/texture.h"

namespace engine {

class MotionStreak : public Node {
public:
    /// The ribbon gets a joint whenever the node has moved `minSegment` points. The texture's width lies across the
    /// ribbon and its top at the head; without a texture the ribbon is plain.
    MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Rgb color, std::shared_ptr<Texture> texture);

    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;
    bool drawsItself() const override { return true; }

private:
    struct Joint {
        Vec2 position;  ///< In the parent's space.
        float secondsLeft;
    };

    float _fadeSeconds;
    float _minSegment;
    float _strokeWidth;
    std::shared_ptr<Texture> _texture;
    std::vector<Joint> _joints;  ///< Oldest first.
};

}  // namespace engine
