// The animations of an asset library.
#pragma once

#include "records/assets/layout.h"

namespace game {

/// What one layer of a movie clip shows from a moment on.
struct DataKeyframe {
    /// The `symbol_id` of a keyframe that shows nothing.
    static constexpr uint32_t kNoSymbol = 0xFFFF;

    uint32_t time_ms = 0;           ///< When it begins.
    uint32_t layer = 0;             ///< Layer 0 is drawn on top.
    uint32_t name = 0;              ///< crc28 of the instance name, by which the node is found.
    uint32_t label = 0;             ///< crc28 of the frame label that starts here.
    uint32_t symbol_id = 0;         ///< Index into the library's symbols, or kNoSymbol.
    DataObjectTransform transform;  ///< The node's place at `time_ms`.
    uint32_t tween = 0;             ///< Not 0: the node moves towards the next keyframe, if that shows the same symbol.
    int32_t ease = 0;               ///< Hundredths: 0 is linear, positive eases out, negative eases in.

    KAVREL_PLAIN_RECORD(DataKeyframe, time_ms, layer, name, label, symbol_id, transform, tween, ease)
};

struct DataMovieClip : MetaBaseStruct {
    uint32_t total_length_ms = 0;         ///< The length of the timeline.
    uint32_t layers_count = 0;            ///< A keyframe whose layer is not below this is never shown.
    std::vector<DataKeyframe> keyframes;  ///< Of all layers; those of one layer by ascending time.
    float px2pt = 0;                      ///< Nothing reads it.

    KAVREL_RECORD(DataMovieClip, MetaBaseStruct, total_length_ms, layers_count, keyframes, px2pt)
};

/// A named moment of a sprite animation.
struct DataAnimLabel : MetaBaseStruct {
    uint32_t time_ms = 0;   ///< From the animation's start.
    CFixedString<32> name;  ///< The label's text.

    KAVREL_RECORD(DataAnimLabel, MetaBaseStruct, time_ms, name)
};

struct DataSpriteAnimKeyframe {
    uint32_t time_ms = 0;   ///< When the image changes.
    uint32_t image_id = 0;  ///< The image shown from then on.

    KAVREL_PLAIN_RECORD(DataSpriteAnimKeyframe, time_ms, image_id)
};

/// A run of images. Libraries may carry them, but nothing plays them.
struct DataSpriteAnimation : MetaBaseStruct {
    uint32_t total_length_ms = 0;                   ///< The length of the animation.
    std::vector<DataAnimLabel> labels;              ///< Named moments.
    std::vector<DataSpriteAnimKeyframe> keyframes;  ///< The changes of image.

    KAVREL_RECORD(DataSpriteAnimation, MetaBaseStruct, total_length_ms, labels, keyframes)
};

}  // namespace game
