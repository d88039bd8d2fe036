/*
 * Breaks shapes into coloured triangles when they are added, and sends these to the renderer on
 * each draw. The triangles stay in the node's own space and keep their own colour; transform and
 * tint are applied in draw(), so later changes to the node reach shapes that it already holds.
 * Shapes pile up in the order of the calls, a polygon's border after its fill.
 */
#include "engine/render/draw_node.h"

#include <algorithm>
#include <array>

#include "engine/render/renderer.h"

namespace engine {

namespace {

/// Where the border's edge lies from corner `index`, for each point of its distance from the polygon's edges.
Vec2 mitreAt(std::span<const Vec2> corners, size_t index) {
    constexpr float kSharpestMitre = 0.1f;  // Keeps a needle's tip from reaching across the screen.
    const size_t count = corners.size();
    const Vec2 in = (corners[index] - corners[(index + count - 1) % count]).normalized();
    const Vec2 out = (corners[(index + 1) % count] - corners[index]).normalized();
    // At a right angle, in (1, 0) and out (0, 1) give (1, 1), which is one unit away from both
    // edges. The divisor nears 0 as the path doubles back; its floor limits the result to about
    // 4.5 units.
    const Vec2 along = (in + out) / std::max(1 + in.x * out.x + in.y * out.y, kSharpestMitre);
    return {along.y, -along.x};
}

}  // namespace

void DrawNode::drawPolygon(std::span<const Vec2> corners, RgbaF fill, float borderWidth, RgbaF border) {
    if (fill.a > 0) addFill(corners, toBytes(fill));
    if (border.a > 0 && borderWidth > 0) addBorder(corners, borderWidth, toBytes(border));
}

void DrawNode::drawDot(Vec2 center, float radius, RgbaF color) {
    std::array<Vec2, 32> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        const float angle = 2 * runtime::kPi * i / corners.size();
        corners[i] = center + Vec2{std::cos(angle), std::sin(angle)} * radius;
    }
    addFill(corners, toBytes(color));
}

void DrawNode::addFill(std::span<const Vec2> corners, Rgba color) {
    // A fan around the first corner, which fits convex shapes only. Fewer than three corners add
    // nothing.
    for (size_t i = 2; i < corners.size(); ++i) _triangles.push_back({corners[0], corners[i - 1], corners[i], color});
}

void DrawNode::addBorder(std::span<const Vec2> corners, float width, Rgba color) {
    for (size_t i = 0; i < corners.size(); ++i) {
        const size_t next = (i + 1) % corners.size();
        const Vec2 from = corners[i], fromSide = mitreAt(corners, i) * (width / 2);
        const Vec2 to = corners[next], toSide = mitreAt(corners, next) * (width / 2);
        // Two triangles make the strip along one edge. Neighbouring strips end on the same mitre,
        // so they meet without a gap.
        _triangles.push_back({from - fromSide, from + fromSide, to - toSide, color});
        _triangles.push_back({to - toSide, from + fromSide, to + toSide, color});
    }
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld) {
    for (const Triangle& triangle : _triangles) {
        const Rgba color = vertexColor(tinted(triangle.color, getDisplayedTint()));
        const auto vertex = [&](Vec2 point) { return Vertex{toWorld.apply(point), {}, color}; };
        // A quad wants four corners; repeating the third leaves just the triangle.
        renderer.drawQuad({}, {vertex(triangle.a), vertex(triangle.b), vertex(triangle.c), vertex(triangle.c)});
    }
}

}  // namespace engine
