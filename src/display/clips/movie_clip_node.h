// Plays a timeline animation of an asset library. Times are whole milliseconds.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "display/clips/movie_clip_layer.h"
#include "display/nodes/entity_node.h"

namespace game {

class MovieClipNode final : public EntityNode {
public:
    /// May remove the clip from its parent.
    using Callback = std::function<void(MovieClipNode*)>;

    /// The length of a frame, and the longest step that a clip takes.
    static constexpr float kFrameMs = 33.333336f;

    /// The clip plays, looping, as soon as it is in the running scene.
    MovieClipNode();
    static MovieClipNode* create();

    // Playing

    void update(float seconds) override;

    /// Also clears the paused flag.
    void setPlayMode(PlayMode mode);
    PlayMode getPlayMode() const { return _playMode; }

    void pauseClip();
    void resumeClip();
    bool isPaused() const { return _paused; }
    /// Takes the clip off the per-frame update for good; update() can still be called.
    void stopClip() { unscheduleUpdate(); }

    void setTime(uint32_t ms);
    /// Frames count from 0; one beyond the clip's end is wrapped.
    void setFrame(uint32_t frame);
    /// Moves the layers to that time, but not the clip's own clock.
    void reset(uint32_t ms);

    void setTimeCompression(float factor) override { _timeCompression = factor; }
    float getTimeCompression() const override { return _timeCompression; }

    // Length

    void setTotalLength(float ms);
    /// The total length, not the time played.
    uint32_t getTimeMS() const { return _totalMs; }
    float getTotalTimeLengthSec() const { return _totalSeconds; }
    uint32_t getNumOfFrames() const;

    // Callbacks; each fires once

    /// Also sets the play mode, without touching the paused flag. A looping clip has no end.
    void setOnEndCallback(Callback callback, PlayMode mode);
    /// Fires in the step after a keyframe with that label has become current, or during a setTime() that lands on it.
    void setOnLabelCallback(std::string_view label, Callback callback);
    bool haveLabel(std::string_view label) const;

    /// An end callback for effects that play once.
    static void removeMovieClipFromParent(MovieClipNode* clip);

    // Layers; index 0 is the lowest

    /// Switches every layer on.
    void addMclipLayer(MovieClipLayer layer);
    MovieClipLayer& getMclipLayer(size_t index);
    size_t getLayerCount() const { return _layers.size(); }
    /// A layer that is off is hidden and its time stands still; switched on, it appears when it next shows a keyframe.
    void layerOn(size_t index);
    void layerOff(size_t index);
    void updateMclipLayers(float seconds);

    // Nodes

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    /// Looks among the instance names of the keyframes. It hides the inherited lookup and does not override it: asked
    /// as an EntityNode, a clip compares node names like any other.
    engine::Node* findChildByName(const std::string& name);
#pragma GCC diagnostic pop

    void setBlendFunc(engine::BlendFunc blend) override;

    /// A looping clip with nodes of its own and all layers on, which goes on from the frame that this one shows.
    MovieClipNode* clone() override;

private:
    struct Track {
        MovieClipLayer layer;
        bool on = true;
    };

    /// False if the step reached the end of a clip that does not loop.
    bool advanceTime(float ms);
    void finish();
    void fireLabelCallback(uint32_t label);

    uint32_t _totalMs = 0;
    float _totalSeconds = 0;
    uint32_t _time = 0;
    bool _paused = false;
    PlayMode _playMode = PlayMode::Loop;
    float _timeCompression = 1;
    std::vector<Track> _layers;
    Callback _onEnd;
    std::unordered_map<uint32_t, Callback> _labelCallbacks;  ///< Those yet to fire, by the label's hash.
};

}  // namespace game
