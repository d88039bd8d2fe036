/*
 * Turns a written clip into keyframes on numbered layers and enters it in the symbol table.
 * `composeClip` gathers the layers in the order they are written, then a layer of frames and one
 * of labels if the clip has them. The length has to be settled before the labels, since their
 * times are checked against it. Layer numbers come last, when the count is known.
 */
#include <algorithm>
#include <cmath>

#include "kavrel/crc.h"
#include "pack/library/composer.h"
#include "pack/library/templates.h"

namespace pack {
namespace {

using game::DataKeyframe;

/// The members of a map of times, earliest first.
std::map<uint32_t, const Value*> byTime(const Value& map, const std::function<uint32_t(const Value&)>& timeOf) {
    // Points into `map`, which must outlive the result.
    std::map<uint32_t, const Value*> ordered;
    for (const Value& member : map.asMap()) {
        if (!ordered.emplace(timeOf(member), &member).second) {
            member.refuse("another one stands at the same time");
        }
    }
    return ordered;
}

uint32_t timeInKey(const Value& member) {
    // The time is the member's key, so it is wrapped as a value at the member's place for
    // `readTime` to parse.
    return readTime(Value::ofText(member.key, member.where));
}

/// Labels ride on a layer of their own that shows nothing.
std::vector<DataKeyframe> labelLayer(const Value& labels, uint32_t length) {
    std::vector<DataKeyframe> layer = {emptyKeyframe(0)};
    for (const auto& [time, label] : byTime(labels, readTime)) {
        // The player reports a label one step after reaching it, and its last step ends short of the length.
        if (time > 0 && time + std::floor(2 * kFrameMilliseconds) > length) {
            label->refuse("the label " + quote(label->key) + " must stand at least two frames before the clip's end");
        }
        // A label at 0 uses the keyframe already there, a later one gets its own. Times are
        // distinct and rising, so `back()` is the right keyframe either way.
        if (time > 0) {
            layer.push_back(emptyKeyframe(time));
        }
        layer.back().label = game::crc28(label->key);
    }
    return layer;
}

}  // namespace

uint32_t Composer::composeClip(const Value& body) {
    body.allowOnly({"length", "labels", "layers", "frames", "frame_time"});
    std::vector<Layer> layers;
    uint32_t length = 0;
    if (const Value* list = body.find("layers")) {
        for (Value& node : expandNodes(*list)) {
            layers.push_back(composeLayer(std::move(node)));
            length = std::max(length, layers.back().back().time_ms);
        }
    }
    if (const Value* frames = body.find("frames")) {
        const Value* given = body.find("frame_time");
        const double frameTime = given ? std::max(readTime(*given), 1u) : kFrameMilliseconds;
        layers.push_back(composeFrames(*frames, frameTime));
        // The last frame lasts as long as the others: three frames of 100 ms start at 0, 100 and
        // 200 and make a length of 300.
        length = std::max(length, static_cast<uint32_t>(std::lround(frameTime * layers.back().size())));
    }
    const Value* given = body.find("length");
    // A written length replaces the derived one, even if it is shorter. Layers whose last key is
    // at 0 derive a length of 0, hence the minimum of one frame.
    length = std::max(given ? readTime(*given) : length, static_cast<uint32_t>(kFrameMilliseconds));
    if (const Value* labels = body.find("labels")) {
        layers.push_back(labelLayer(*labels, length));
    }

    game::DataMovieClip clip;
    clip.total_length_ms = length;
    clip.layers_count = layers.size();
    for (size_t index = 0; index < layers.size(); ++index) {
        for (DataKeyframe& keyframe : layers[index]) {
            // Of three layers, the first one written gets 2 and the last gets 0.
            keyframe.layer = layers.size() - 1 - index;  // Layer 0 is the one in front.
            clip.keyframes.push_back(keyframe);
        }
    }
    return _table.addClip(clip);
}

Composer::Layer Composer::composeLayer(Value node) {
    const std::optional<Value> written = node.take("keys");
    Key key{.pose = Pose().changedBy(node), .shape = composeLayerShape(node)};
    std::vector<Key> keys;
    if (!written) {
        keys.push_back(key);
    } else {
        // `key` carries over from one time to the next: if the key at 0 sets `alpha` to 0.5 and
        // the one at 200 gives only `at`, the alpha at 200 is still 0.5. Only the ease falls back
        // to linear.
        for (const auto& [time, changes] : byTime(*written, timeInKey)) {
            changes->allowOnly({"at", "scale", "rotate", "skew", "alpha", "use", "ease"});
            if (const Value* use = changes->find("use")) {
                // The node keeps its other settings, so they apply to the new symbol too, and the
                // symbol stays until another key changes it.
                node.set("use", *use);
                key.shape = composeLayerShape(node);
            }
            const Value* ease = changes->find("ease");
            key.time = time;
            key.pose = key.pose.changedBy(*changes);
            key.ease = ease ? readEase(*ease) : Ease::Linear;
            keys.push_back(key);
        }
    }

    Layer layer = layOutKeys(keys);
    if (const std::string name = nameOf(node); !name.empty()) {
        for (DataKeyframe& keyframe : layer) {
            keyframe.name = keyframe.symbol_id == DataKeyframe::kNoSymbol ? 0 : game::crc28(name);
        }
    }
    return layer;
}

Composer::Layer Composer::composeFrames(const Value& frames, double frameTime) {
    Layer layer;
    for (Value& node : expandNodes(frames)) {
        if (node.find("keys")) {
            node.refuse("a frame has no keys");
        }
        DataKeyframe keyframe = composeLayer(std::move(node)).front();
        // Multiplied from the index rather than summed, so that rounding errors do not add up over
        // a long run of frames.
        keyframe.time_ms = wholeMilliseconds(static_cast<double>(layer.size()) * frameTime);
        layer.push_back(keyframe);
    }
    if (layer.empty()) {
        frames.refuse("there are no frames");
    }
    return layer;
}

std::optional<Shape> Composer::composeLayerShape(const Value& node) {
    const Value* use = node.find("use");
    return use && use->is("none") ? std::nullopt : std::optional(composeNode(node, true));
}

}  // namespace pack
