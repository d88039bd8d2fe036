// A reference to one symbol of an asset library.
#pragma once

#include "kavrel/record.h"

namespace game {

struct ResourceRef {
    CFixedString<64> lib;     ///< The library's name.
    CFixedString<64> linkid;  ///< The symbol's name within the library.
    uint32_t hash = 0;        ///< symbolId() of the two. Lookups go by this alone, so the data must carry it.

    /// A reference with all three fields set.
    static ResourceRef to(std::string_view library, std::string_view linkId);
    /// The id under which a library's symbol is registered.
    static uint32_t symbolId(std::string_view library, std::string_view linkId);

    KAVREL_PLAIN_RECORD(ResourceRef, lib, linkid, hash)
};

}  // namespace game
