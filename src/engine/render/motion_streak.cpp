/*
 * Records where the node has been and draws that path as a strip of quads. update() ages the
 * joints, drops the expired and adds at most one; draw() joins neighbours, so the ribbon ends at
 * the newest joint, which may lag behind the node.
 */
#include "engine/render/motion_streak.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace engine {

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Rgb color,
                           std::shared_ptr<Texture> texture)
    : _fadeSeconds(fadeSeconds), _minSegment(minSegment), _strokeWidth(strokeWidth), _texture(std::move(texture)) {
    setColor(color);
    scheduleUpdate();
}

void MotionStreak::update(float seconds) {
    // Ageing comes before adding, so a new joint starts with its full time.
    for (Joint& joint : _joints) joint.secondsLeft -= seconds;
    std::erase_if(_joints, [](const Joint& joint) { return joint.secondsLeft <= 0; });
    if (_joints.empty() || _joints.back().position.distanceTo(getPosition()) >= _minSegment) {
        _joints.push_back({getPosition(), _fadeSeconds});
    }
}

void MotionStreak::draw(Renderer& renderer, const Affine& toWorld) {
    // One joint makes no segment, and the fade time is a divisor below.
    if (_joints.size() < 2 || _fadeSeconds <= 0) return;
    // Joints lie in the parent's space, while `toWorld` starts from the node's.
    const Affine parentToWorld = toWorld * getParentToNodeTransform();

    // The ribbon's left and right edge at a joint.
    const auto edgesAt = [&](size_t index) {
        const Joint& joint = _joints[index];
        const Vec2 before = _joints[index > 0 ? index - 1 : index].position;
        const Vec2 after = _joints[std::min(index + 1, _joints.size() - 1)].position;
        // Taken across both neighbours, so the ribbon bends evenly at a joint.
        const Vec2 heading = (after - before).normalized();
        const float freshness = joint.secondsLeft / _fadeSeconds;
        // At freshness 0.25 a stroke 8 wide reaches 4 * 0.5 = 2 to each side.
        const Vec2 side = Vec2{-heading.y, heading.x} * (_strokeWidth / 2 * std::sqrt(freshness));
        const Rgba color = vertexColor(tinted(getDisplayedTint(), toBytes({1, 1, 1, freshness})));
        return std::pair{Vertex{parentToWorld.apply(joint.position + side), {0, 1 - freshness}, color},
                         Vertex{parentToWorld.apply(joint.position - side), {1, 1 - freshness}, color}};
    };

    auto tail = edgesAt(0);
    for (size_t i = 1; i < _joints.size(); ++i) {
        const auto head = edgesAt(i);
        renderer.drawQuad({_texture.get()}, {tail.first, tail.second, head.first, head.second});
        // Reusing the edge leaves no gap between quads.
        tail = head;
    }
}

}  // namespace engine
