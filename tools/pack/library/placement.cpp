/*
 * Reads poses and anchors from authored values and turns them into stored transforms. A pose
 * starts from defaults or an earlier pose, takes changes through `changedBy`, may be blended by
 * `towards`, and is joined with a symbol's own offset and scale in `place`.
 */
#include "pack/library/placement.h"

#include <algorithm>
#include <map>

namespace pack {

using runtime::Vec2;

// Values given replace the old ones and are not added or multiplied: `scale` 2 on a pose of scale
// 3 gives 2. Other members are passed over, so checking for unknown names is up to the caller.
Pose Pose::changedBy(const Value& node) const {
    Pose pose = *this;
    for (const Value& member : node.asMap()) {
        if (member.key == "at") {
            pose.at = member.asPair();
        } else if (member.key == "scale") {
            pose.scale = member.asPair();
        } else if (member.key == "rotate") {
            pose.rotate = member.asFloat();
        } else if (member.key == "skew") {
            pose.skew = member.asPair();
        } else if (member.key == "alpha") {
            pose.alpha = member.asFloat();
            if (pose.alpha < 0 || pose.alpha > 1) {
                member.refuse("'alpha' runs from 0 to 1");
            }
        }
    }
    return pose;
}

Pose Pose::towards(const Pose& target, float share) const {
    const auto mix = [share](auto from, auto to) { return from + (to - from) * share; };
    // With a share of 1.2, a scale from 1 to 2 overshoots to 2.2, but an alpha from 0 to 1 is held
    // at 1.
    return {mix(at, target.at), mix(scale, target.scale), mix(rotate, target.rotate), mix(skew, target.skew),
            std::clamp(mix(alpha, target.alpha), 0.0f, 1.0f)};
}

game::DataObjectTransform Pose::place(const Shape& shape) const {
    // The x skew turns the y axis, and the y skew the x axis.
    const Vec2 degrees = skew + Vec2{rotate, rotate};
    const Vec2 turn{runtime::toRadians(degrees.x), runtime::toRadians(degrees.y)};
    const Vec2 xAxis = Vec2{std::cos(turn.y), std::sin(turn.y)} * scale.x;
    const Vec2 yAxis = Vec2{-std::sin(turn.x), std::cos(turn.x)} * scale.y;
    // The offset turns and scales with the pose, so the thing turns about its anchor. At (100,
    // 100), rotated by 90 degrees with scale 1, an offset of (-50, -20) puts the corner at (120,
    // 50). The shape's own scale does not act on the offset.
    const Vec2 position = at + xAxis * shape.offset.x + yAxis * shape.offset.y;
    return {.position = {position.x, position.y},
            .skew = {degrees.x, degrees.y},
            .scale = {scale.x * shape.scale.x, scale.y * shape.scale.y},
            .alpha = alpha};
}

Vec2 readAnchor(const Value& anchor) {
    static const std::map<std::string, Vec2> kNamed = {
        {"top-left", {0, 0}},    {"top", {0.5f, 0}},       {"top-right", {1, 0}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 1}}, {"bottom", {0.5f, 1}},    {"bottom-right", {1, 1}}};
    if (!anchor.isText()) {
        return anchor.asPair();
    }
    const auto named = kNamed.find(anchor.text);
    if (named == kNamed.end()) {
        anchor.refuse(quote(anchor.text) + " is no anchor; write center, top, top-left and the like, or [x, y]");
    }
    return named->second;
}

Vec2 cornerOffset(Vec2 size, Vec2 anchor) {
    // For a size of 100 by 40 and the anchor `center` this is (-50, -20).
    return {-size.x * anchor.x, -size.y * anchor.y};
}

}  // namespace pack
