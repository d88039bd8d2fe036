// The data file of an asset library: all but the pixels, which lie beside it. Lengths are in points, indexes from 0.
#pragma once

#include "records/assets/layout.h"
#include "records/assets/timeline.h"

namespace game {

struct DataTexture : MetaBaseStruct {
    std::string file;  ///< Within the library's folder.

    KAVREL_RECORD(DataTexture, MetaBaseStruct, file)
};

/// A picture cut from a texture, perhaps without its transparent margins.
struct DataImage {
    uint32_t texture_id = 0;  ///< Index into the library's textures.
    DataVector origin;        ///< Subtracted from `frame_offset`.
    DataVector size;          ///< Of the whole picture, margins included.
    DataVector frame_offset;  ///< Less `origin`: where the cut lies within the whole picture.
    DataVector texture_pos;   ///< The cut's top-left corner in the texture.
    DataVector texture_size;  ///< The cut's size.
    float px2pt = 0;          ///< Nothing reads it.

    KAVREL_PLAIN_RECORD(DataImage, texture_id, origin, size, frame_offset, texture_pos, texture_size, px2pt)
};

/// A picture whose opaque part lets other symbols show.
struct DataMask {
    uint32_t texture_id = 0;  ///< Index into the library's textures.
    DataVector origin;        ///< Nothing reads it.
    DataVector size;          ///< Nothing reads it.
    DataVector frame_offset;  ///< Nothing reads it.
    DataVector texture_pos;   ///< The picture's top-left corner in the texture.
    DataVector texture_size;  ///< The picture's size.
    float px2pt = 0;          ///< Nothing reads it.

    KAVREL_PLAIN_RECORD(DataMask, texture_id, origin, size, frame_offset, texture_pos, texture_size, px2pt)
};

struct DataFont : MetaBaseStruct {
    std::vector<uint32_t> chars;  ///< The characters in use; nothing reads them.
    std::string family;           ///< The name of a file among the shared fonts, without ".ttf".
    float px2pt = 0;              ///< Nothing reads it.

    KAVREL_RECORD(DataFont, MetaBaseStruct, chars, family, px2pt)
};

struct DataTextField : MetaBaseStruct {
    uint32_t font_id = 0;        ///< Index into the library's fonts.
    CFixedString<8> align;       ///< "left", "center", "right" or "justify".
    DataVector size;             ///< Of the text box.
    CFixedString<16> color;      ///< "#rrggbb" or "#rrggbbaa".
    Array<uint32_t, 2> filters;  ///< Indexes into the library's filters, applied in order.
    float font_size = 0;         ///< In points.
    float letter_spacing = 0;    ///< Nothing reads it.
    float px2pt = 0;             ///< Nothing reads it.

    KAVREL_RECORD(DataTextField, MetaBaseStruct, font_id, align, size, color, filters, font_size, letter_spacing, px2pt)
};

/// A text effect: a drop shadow if `distance` is positive, else an outline if `blur_x` is.
struct DataFilter : MetaBaseStruct {
    CFixedString<16> color;  ///< "#rrggbb" or "#rrggbbaa".
    uint32_t blur_x = 0;     ///< A shadow's blur radius, or an outline's width.
    uint32_t blur_y = 0;     ///< Nothing reads it.
    uint32_t strength = 0;   ///< Multiplies `distance`.
    uint32_t quality = 0;    ///< Nothing reads it.
    int32_t distance = 0;    ///< From the text to its shadow.
    uint32_t angle = 0;      ///< Where the light stands: degrees, anticlockwise from the right.

    KAVREL_RECORD(DataFilter, MetaBaseStruct, color, blur_x, blur_y, strength, quality, distance, angle)
};

struct DataSymbol : MetaBaseStruct {
    std::string type;          ///< "image", "movie_clip", "layout", "text_field", "mask" or "font".
    uint32_t resource_id = 0;  ///< Index into the library's list of that type.
    std::string linkid;        ///< The name by which the game asks for it; empty if only other symbols use it.

    KAVREL_RECORD(DataSymbol, MetaBaseStruct, type, resource_id, linkid)
};

struct DataLib : MetaBaseStruct {
    std::vector<DataTexture> textures;              ///< Loaded in this order.
    std::vector<DataImage> images;                  ///< For symbols of type "image".
    std::vector<DataFont> fonts;                    ///< For text fields, and symbols of type "font".
    std::vector<DataSpriteAnimation> sprite_anims;  ///< Nothing reads them.
    std::vector<DataLayout> layouts;                ///< For symbols of type "layout".
    std::vector<DataTextField> text_fields;         ///< For symbols of type "text_field".
    std::vector<DataFilter> filters;                ///< For text fields.
    std::vector<DataSymbol> library;                ///< The symbols; every `symbol_id` counts those of a known type.
    std::vector<DataMask> masks;                    ///< For symbols of type "mask".
    std::vector<DataMovieClip> movie_clips;         ///< For symbols of type "movie_clip".

    KAVREL_RECORD(DataLib, MetaBaseStruct, textures, images, fonts, sprite_anims, layouts, text_fields, filters,
                  library, masks, movie_clips)
};

}  // namespace game
