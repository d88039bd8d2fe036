// "@config/assets": the libraries and sounds that are loaded at launch.
#pragma once

#include "records/base/conf_base.h"

namespace game {

struct ConfAssetLib : MetaBaseStruct {
    std::vector<std::string> fla_libs;     ///< Asset libraries, in loading order.
    std::vector<CFixedString<128>> sfx;    ///< Effects to preload.
    std::vector<CFixedString<128>> music;  ///< Tracks to preload.
    uint32_t location = 0;                 ///< Where the set belongs; nothing reads it.
    std::vector<uint32_t> locations;       ///< Nothing reads them.

    KAVREL_RECORD(ConfAssetLib, MetaBaseStruct, fla_libs, sfx, music, location, locations)
};

struct ConfAssets : ConfBase {
    ConfAssetLib by_default;                     ///< The set that is loaded.
    std::vector<ConfAssetLib> by_location;       ///< Other sets; nothing reads them.
    std::vector<CFixedString<128>> default_dlc;  ///< Nothing reads them.

    KAVREL_RECORD(ConfAssets, ConfBase, by_default, by_location, default_dlc)
};

}  // namespace game
