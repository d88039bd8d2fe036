// Settings for a tool that packs textures. The game reads none of them.
#pragma once

#include "kavrel/record.h"

namespace game {

struct ConfAssetsPackerRule : MetaBaseStruct {
    std::string regex;                   ///< The files that the rule is for.
    float scale = 0;                     ///< Applied to their pictures.
    float texture_res = 0;               ///< Texture resolution.
    int32_t multipack = 0;               ///< Whether pictures may spread over several textures.
    std::string pack_textures;           ///< How they are packed.
    std::string format;                  ///< The pixel format's name.
    std::string dithering;               ///< The dithering method's name.
    int32_t extrude = 0;                 ///< Pixels by which edges are repeated.
    float px2pt = 0;                     ///< Points to the pixel.
    Array<CFixedString<32>, 8> options;  ///< Further options.

    KAVREL_RECORD(ConfAssetsPackerRule, MetaBaseStruct, regex, scale, texture_res, multipack, pack_textures, format,
                  dithering, extrude, px2pt, options)
};

struct ConfAssetsPackerSettings : MetaBaseStruct {
    std::vector<ConfAssetsPackerRule> rules;  ///< In order.

    KAVREL_RECORD(ConfAssetsPackerSettings, MetaBaseStruct, rules)
};

}  // namespace game
