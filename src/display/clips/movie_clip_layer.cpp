#include "display/clips/movie_clip_layer.h"

#include <algorithm>
#include <typeinfo>

#include "display/assets/placement.h"
#include "display/clips/movie_clip_node.h"
#include "kavrel/crc.h"
#include "kavrel/interpolation.h"
#include "records/assets/timeline.h"

namespace game {

using engine::Node;

namespace {

constexpr float kMsPerSecond = 1000;
constexpr float kShortestTweenMs = 0.0001f;
/// A keyframe gives its easing in hundredths.
constexpr float kEaseUnit = 0.01f;

bool tweensInto(const DataKeyframe& from, const DataKeyframe& to) {
    return &from != &to && from.tween != 0 && from.symbol_id != DataKeyframe::kNoSymbol &&
           from.symbol_id == to.symbol_id;
}

DataObjectTransform tweenAt(uint32_t timeMs, const DataKeyframe& from, const DataKeyframe& to) {
    // Unsigned differences: from a layer's last keyframe round to its first, the span is all but endless.
    const float span = std::max(static_cast<float>(to.time_ms - from.time_ms), kShortestTweenMs);
    const float progress = static_cast<float>(timeMs - from.time_ms) / span;
    const float ease = static_cast<float>(from.ease) * kEaseUnit;

    const auto mix = [=](auto interpolate, DataVector a, DataVector b) {
        return DataVector{interpolate(a.x, b.x, progress, ease), interpolate(a.y, b.y, progress, ease)};
    };
    const DataObjectTransform& a = from.transform;
    const DataObjectTransform& b = to.transform;
    return {.position = mix(lerp_flash, a.position, b.position),
            .skew = mix(angle_lerp_flash, a.skew, b.skew),
            .scale = mix(lerp_flash, a.scale, b.scale),
            .alpha = lerp_flash(a.alpha, b.alpha, progress, ease)};
}

/// Every frame of every layer asks this; with no class below it, the exact type answers it faster than a cast.
bool isClip(const Node& node) {
    return typeid(node) == typeid(MovieClipNode);
}

/// Pauses a nested clip and has it show its current frame. Null if the node is no clip.
MovieClipNode* freeze(Node* node) {
    auto* clip = isClip(*node) ? static_cast<MovieClipNode*>(node) : nullptr;
    if (clip) {
        clip->pauseClip();
        clip->update(0);
    }
    return clip;
}

}  // namespace

Node* MovieClipLayer::getNode(size_t keyframe) const {
    if (keyframe >= _keyframes.size()) return nullptr;
    if (_keyframeNodes.size() != _keyframes.size()) {
        _keyframeNodes.clear();
        for (const DataKeyframe* each : _keyframes) {
            const auto found = _nodes.find(each->symbol_id);
            _keyframeNodes.push_back(found == _nodes.end() ? nullptr : found->second.get());
        }
    }
    return _keyframeNodes[keyframe];
}

const DataKeyframe* MovieClipLayer::getCurrentKeyFrame() const {
    return _current < _keyframes.size() ? _keyframes[_current] : nullptr;
}

void MovieClipLayer::update(uint32_t totalMs, float seconds, PlayMode mode) {
    if (_keyframes.empty()) return;
    advanceTime(totalMs, seconds, mode);
    curFrame();
    nextFrame();
    // Nodes start hidden, and keyframe 0 is current from the start without any change.
    if (_current != _previous) {
        hideKeyFrame(_previous);
        showKeyFrame(_current);
    } else if (_current == 0) {
        showKeyFrameAgain();
    }
    Node& node = *getCurrentNode();
    updateTransforms(node);
    node.update(seconds);
}

void MovieClipLayer::reset(uint32_t timeMs) {
    if (_keyframes.empty()) return;
    _time = timeMs;
    curFrame();
    nextFrame();
    hideKeyFrame(_previous);
    showKeyFrame(_current);
    Node& node = *getCurrentNode();
    updateTransforms(node);
    node.update(0);
}

void MovieClipLayer::advanceTime(uint32_t totalMs, float seconds, PlayMode mode) {
    _time += static_cast<uint32_t>(seconds * kMsPerSecond);
    if (_time < totalMs) return;
    if (mode == PlayMode::StopAtEnd) {
        _time = totalMs;
    } else if (mode == PlayMode::Restart || totalMs == 0) {
        _time = 0;
    } else {
        _time = (_time - 1) % totalMs + 1;  // The end itself still belongs to the lap that it ends.
    }
}

void MovieClipLayer::curFrame() {
    const auto isYetToCome = [this](const DataKeyframe* keyframe) { return keyframe->time_ms > _time; };
    const auto begun = std::find_if(_keyframes.begin(), _keyframes.end(), isYetToCome) - _keyframes.begin();
    _previous = _current;
    _current = begun > 0 ? static_cast<size_t>(begun) - 1 : 0;
}

void MovieClipLayer::nextFrame() {
    _next = (_current + 1) % _keyframes.size();
}

void MovieClipLayer::showKeyFrame(size_t keyframe) {
    Node* node = getNode(keyframe);
    node->setVisible(true);
    if (MovieClipNode* clip = freeze(node)) clip->resumeClip();
}

void MovieClipLayer::hideKeyFrame(size_t keyframe) {
    Node* node = getNode(keyframe);
    node->setVisible(false);
    freeze(node);
}

void MovieClipLayer::showKeyFrameAgain() {
    Node* node = getNode(_current);
    if (!isClip(*node)) {
        // Hidden and shown again, with nothing between that could see it hidden.
        node->setVisible(true);
        return;
    }
    hideKeyFrame(_current);
    showKeyFrame(_current);
}

void MovieClipLayer::updateTransforms(Node& node) {
    const DataKeyframe& current = *_keyframes[_current];
    const DataKeyframe& next = *_keyframes[_next];
    if (tweensInto(current, next)) {
        // A first keyframe that begins late is current before its time, and must not tween until then.
        apply_transform(node, tweenAt(std::max(_time, current.time_ms), current, next));
    } else if (_current != _previous) {
        apply_transform(node, current.transform);
    }
}

void MovieClipLayer::pause() {
    for (const auto& [symbol, node] : _nodes) node->pause();
}

void MovieClipLayer::resume() {
    for (const auto& [symbol, node] : _nodes) node->resume();
}

Node* MovieClipLayer::findByHash(std::string_view name) const {
    const auto tag = static_cast<int>(crc28(name));
    for (const auto& [symbol, node] : _nodes) {
        if (node->getTag() == tag) return node;
        auto* entity = dynamic_cast<EntityNode*>(node.get());
        if (Node* found = entity ? entity->findChildByName(name) : node->getChildByTag(tag)) return found;
    }
    return nullptr;
}

}  // namespace game
