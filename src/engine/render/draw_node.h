// A node that holds flat shapes, for stencils and for debugging. The shapes give it no content size.
#pragma once

#include <span>
#include <vector>

#include "engine/node.h"

namespace engine {

class DrawNode : public Node {
public:
    /// A convex polygon. Its border is `borderWidth` wide in all, half of it on either side of the edge.
    void drawPolygon(std::span<const Vec2> corners, RgbaF fill, float borderWidth, RgbaF border);
    void drawDot(Vec2 center, float radius, RgbaF color);

    void draw(Renderer& renderer, const Affine& toWorld) override;
    bool drawsItself() const override { return true; }

private:
    struct Triangle {
        Vec2 a, b, c;
        Rgba color;
    };

    void addFill(std::span<const Vec2> corners, Rgba color);
    void addBorder(std::span<const Vec2> corners, float width, Rgba color);

    std::vector<Triangle> _triangles;
};

}  // namespace engine
