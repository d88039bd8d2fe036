// A pillar of the chapter carousel: the chapter's picture and name, which slide along a track of slots and are largest
// on the centre slot. No screen builds one.
#pragma once

#include <vector>

#include "display/clips/movie_clip_node.h"

namespace game {

struct ConfChapter;

struct TrackPoint {
    engine::Vec2 position;
    float z = 0;
};

/// How many pillars stand on the track: at most as many as there are slots, and pillars. The game leaves it at 0.
inline unsigned MAX_PILLARS = 0;
/// The track's slots, from left to right. The game leaves it empty.
inline std::vector<TrackPoint> _coords;

/// The middle one of MAX_PILLARS slots, or the left of the middle two. It takes at least three.
unsigned center_crystal_idx();
/// Fails the assertion if the track has no such slot.
const TrackPoint& trackSlot(size_t index);

class Chapter : public engine::Ref {
public:
    explicit Chapter(const ConfChapter* conf);

    const ConfChapter* getProto() const { return _conf; }
    EntityNode* getView() const { return _view.get(); }
    engine::Rect getBounds() const { return _bounds; }
    void attachView(EntityNode* parent) { parent->addChild(_view.get()); }

    /// Moves along the track; what leaves at one end comes back at the other.
    void shift(float dx);

    void update(float /*seconds*/) { updateLocked(); }
    /// Shows on the lock clip, if there is one, whether the chapter is open.
    void updateLocked();

    /// An animated lock whose layers 1 and 2 show only while the chapter is closed. A pillar is built without one.
    engine::RefPtr<MovieClipNode> lockClip;

private:
    void init();

    const ConfChapter* _conf;
    engine::RefPtr<EntityNode> _view;
    engine::Rect _bounds;
};

}  // namespace game
