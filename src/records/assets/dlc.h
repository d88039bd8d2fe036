// A manifest of downloadable packs. Nothing reads it.
#pragma once

#include "records/base/conf_base.h"

namespace game {

struct ConfDlcInfo : MetaBaseStruct {
    std::string dlc;       ///< The pack's name.
    CFixedString<32> md5;  ///< Its digest, in hexadecimal.
    std::string url;       ///< Where it can be had.
    uint32_t size = 0;     ///< In bytes.

    KAVREL_RECORD(ConfDlcInfo, MetaBaseStruct, dlc, md5, url, size)
};

struct ConfDlcGroup : MetaBaseStruct {
    std::string subdir;                ///< The group's folder.
    std::vector<ConfDlcInfo> entries;  ///< The packs in it.

    KAVREL_RECORD(ConfDlcGroup, MetaBaseStruct, subdir, entries)
};

struct ConfDlcSummary : ConfBase {
    std::vector<ConfDlcGroup> groups;  ///< One to a folder.

    KAVREL_RECORD(ConfDlcSummary, ConfBase, groups)
};

}  // namespace game
