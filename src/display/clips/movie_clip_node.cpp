/*
 * Turns the time of each engine frame into short steps for a clip's layers. A step first moves the
 * clip's own clock, which decides only when the end is reached; then the label of each layer's
 * current keyframe is fired, and the layer advances by the same step on a clock of its own. A clip
 * that does not loop leaves this path at its end, where it pauses and calls its end callback.
 * Seeking sets both clocks and then runs a step of no length.
 */
#include "display/clips/movie_clip_node.h"

#include <algorithm>
#include <cmath>

#include "kavrel/crc.h"
#include "kavrel/log.h"
#include "records/assets/timeline.h"

namespace game {
namespace {

constexpr float kSecondsPerMs = 0.001f;

/// Frames are counted as if each were this long, a little less than it is.
constexpr double kCountedFrameMs = 33;

}  // namespace

MovieClipNode::MovieClipNode() {
    scheduleUpdate();
}

MovieClipNode* MovieClipNode::create() {
    return engine::make<MovieClipNode>();
}

// Playing

void MovieClipNode::update(float seconds) {
    // A paused clip still takes one step of zero length, because the loop below runs for 0; a
    // layer that freezes a nested clip relies on this to have it show its frame.
    const float ms = _paused ? 0 : _timeCompression * 1000 * seconds;
    // An infinite time would never be used up by the loop.
    if (!std::isfinite(ms)) return;

    // A long frame is worked off in several steps, so that no keyframe's label is passed over.
    for (float remaining = ms; remaining >= 0; remaining -= kFrameMs) {
        // For 50 ms the steps are 33.33 and 16.67; a negative time takes no step.
        const float step = std::min(remaining, kFrameMs);
        if (!advanceTime(step)) {
            finish();
            return;
        }
        updateMclipLayers(step * kSecondsPerMs);
    }
}

bool MovieClipNode::advanceTime(float ms) {
    // The fraction is cut off at every step, so 33.33 ms move a clock at 0 to 33.
    _time = static_cast<uint32_t>(ms + static_cast<float>(_time));
    if (_time < _totalMs) return true;
    if (_playMode != PlayMode::Loop) return false;
    // With a total of 1000, a clock that comes to 1023 goes on from 23, the time that the layers
    // reach by their own wrapping.
    _time = _totalMs > 0 ? _time - _totalMs : 0;
    return true;
}

void MovieClipNode::finish() {
    pauseClip();
    _time = 0;
    // Emptied before the call, so that the callback can set a new end callback without losing it
    // on return.
    if (const Callback callback = std::exchange(_onEnd, nullptr)) callback(this);
}

void MovieClipNode::setPlayMode(PlayMode mode) {
    _playMode = mode;
    _paused = false;
}

void MovieClipNode::pauseClip() {
    _paused = true;
    for (Track& track : _layers) track.layer.pause();
}

void MovieClipNode::resumeClip() {
    _paused = false;
    for (Track& track : _layers) track.layer.resume();
}

void MovieClipNode::setTime(uint32_t ms) {
    _time = ms;
    // The layers must be at the new time first, since the next call fires the labels of whichever
    // keyframes are then current.
    reset(ms);
    updateMclipLayers(0);
}

void MovieClipNode::setFrame(uint32_t frame) {
    const uint32_t frames = getNumOfFrames();
    // With 31 frames, frame 32 becomes 1 and frame 62 becomes 31. The count is at least 1, so the
    // remainder is always defined.
    if (frame > frames) frame = (frame - 1) % frames + 1;
    setTime(static_cast<uint32_t>(static_cast<float>(frame) * kFrameMs));
}

void MovieClipNode::reset(uint32_t ms) {
    for (Track& track : _layers) track.layer.reset(ms);
}

// Length

void MovieClipNode::setTotalLength(float ms) {
    _totalMs = static_cast<uint32_t>(ms);
    _totalSeconds = ms * kSecondsPerMs;
}

uint32_t MovieClipNode::getNumOfFrames() const {
    // A total of 1000 ms gives 1 + 30.3, cut to 31.
    return static_cast<uint32_t>(1 + _totalMs * (1 / kCountedFrameMs));
}

// Callbacks

void MovieClipNode::setOnEndCallback(Callback callback, PlayMode mode) {
    _onEnd = std::move(callback);
    _playMode = mode;
}

void MovieClipNode::setOnLabelCallback(std::string_view label, Callback callback) {
    // A second callback for the same label replaces the first.
    _labelCallbacks[crc28(label)] = std::move(callback);
}

bool MovieClipNode::haveLabel(std::string_view label) const {
    const auto carriesLabel = [hash = crc28(label)](const DataKeyframe* keyframe) { return keyframe->label == hash; };
    return std::any_of(_layers.begin(), _layers.end(), [&](const Track& track) {
        const MovieClipLayer::KeyFrames& keyframes = track.layer.getKeyFrames();
        return std::any_of(keyframes.begin(), keyframes.end(), carriesLabel);
    });
}

void MovieClipNode::fireLabelCallback(uint32_t label) {
    if (_labelCallbacks.empty()) return;
    // Taken out first, so that a callback that jumps to its own label is not called from inside itself.
    const auto waiting = _labelCallbacks.extract(label);
    if (!waiting || !waiting.mapped()) return;
    // The callback may remove the clip from its parent, yet its members are still used after the
    // call.
    engine::keepUntilFrameEnds(this);
    waiting.mapped()(this);
    // Nor can it arm its own label, which would fire again in the next step.
    _labelCallbacks.erase(label);
}

void MovieClipNode::removeMovieClipFromParent(MovieClipNode* clip) {
    clip->setVisible(false);
    clip->removeFromParent();
}

// Layers

void MovieClipNode::addMclipLayer(MovieClipLayer layer) {
    _layers.push_back({std::move(layer)});
    for (Track& track : _layers) track.on = true;
}

// The reference holds only until a layer is added, which may move the tracks in memory.
MovieClipLayer& MovieClipNode::getMclipLayer(size_t index) {
    KAVREL_ASSERT(index < _layers.size());
    return _layers[index].layer;
}

void MovieClipNode::layerOn(size_t index) {
    if (index < _layers.size()) _layers[index].on = true;
}

void MovieClipNode::layerOff(size_t index) {
    if (index >= _layers.size()) return;
    _layers[index].on = false;
    for (const auto& [symbol, node] : _layers[index].layer.getNodes()) node->setVisible(false);
}

void MovieClipNode::updateMclipLayers(float seconds) {
    // By index, since a callback may add a layer.
    for (size_t i = 0; i < _layers.size(); ++i) {
        const DataKeyframe* keyframe = _layers[i].layer.getCurrentKeyFrame();
        // A layer that is off fires no labels either.
        if (!_layers[i].on || !keyframe) continue;
        fireLabelCallback(keyframe->label);
        // Indexed anew, as the callback may have made the vector reallocate.
        _layers[i].layer.update(_totalMs, seconds, _playMode);
    }
}

// Nodes

engine::Node* MovieClipNode::findChildByName(const std::string& name) {
    for (const Track& track : _layers) {
        if (engine::Node* found = track.layer.findByHash(name)) return found;
    }
    return nullptr;
}

void MovieClipNode::setBlendFunc(engine::BlendFunc blend) {
    for (const Track& track : _layers) {
        for (const auto& [symbol, node] : track.layer.getNodes()) passBlendFunc(node, blend);
    }
}

}  // namespace game
