// One layer of a timeline: shows the node of its current keyframe, and moves it towards the next.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "display/clips/play_mode.h"
#include "engine/node.h"

namespace game {

struct DataKeyframe;

/// A copy shares the keyframes and the nodes. A layer without keyframes does nothing.
class MovieClipLayer {
public:
    /// By ascending time. They belong to the asset library, which must stay loaded while the layer plays.
    using KeyFrames = std::vector<const DataKeyframe*>;
    /// By the keyframes' `symbol_id`, each of which must have a node.
    using Nodes = std::map<uint32_t, engine::RefPtr<engine::Node>>;

    KeyFrames& getKeyFrames() {
        _keyframeNodes.clear();  // They may change.
        return _keyframes;
    }
    const KeyFrames& getKeyFrames() const { return _keyframes; }
    Nodes& getNodes() {
        _keyframeNodes.clear();
        return _nodes;
    }
    const Nodes& getNodes() const { return _nodes; }

    /// All three are null where there is no such keyframe.
    engine::Node* getNode(size_t keyframe) const;
    engine::Node* getCurrentNode() const { return getNode(_current); }
    const DataKeyframe* getCurrentKeyFrame() const;

    /// Advances by the whole milliseconds in `seconds`, on a timeline of `totalMs`.
    void update(uint32_t totalMs, float seconds, PlayMode mode);
    void reset(uint32_t timeMs);

    /// Halts and continues the actions and schedules of the nodes.
    void pause();
    void resume();

    /// The node whose keyframe carries that instance name, or something of that name inside a node.
    engine::Node* findByHash(std::string_view name) const;

private:
    void advanceTime(uint32_t totalMs, float seconds, PlayMode mode);
    void curFrame();
    void nextFrame();
    void showKeyFrame(size_t keyframe);
    void hideKeyFrame(size_t keyframe);
    /// At keyframe 0 the current keyframe is hidden and shown on every step.
    void showKeyFrameAgain();
    void updateTransforms(engine::Node& node);

    KeyFrames _keyframes;
    Nodes _nodes;
    /// The node of each keyframe, looked up once: every step of every layer asks for one.
    mutable std::vector<engine::Node*> _keyframeNodes;
    size_t _current = 0;
    size_t _next = 0;
    size_t _previous = 0;
    uint32_t _time = 0;  ///< Milliseconds.
};

}  // namespace game
