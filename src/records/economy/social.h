// Social records that a bundle may carry; the game looks none of them up.
#pragma once

#include "records/base/proto_stock.h"

namespace game {

/// The template of a post on a player's wall.
struct ProtoWallPost : ProtoBase {
    std::string post_id;  ///< Not read.
    std::string title;    ///< Not read.
    std::string text;     ///< Not read.
    std::string link;     ///< Not read.
    std::string pic_url;  ///< Not read.

    KAVREL_RECORD(ProtoWallPost, ProtoBase, post_id, title, text, link, pic_url)
};

/// Names for made-up friends.
struct ConfFakeFriends : ConfBase {
    std::vector<std::string> names;  ///< Not read.

    KAVREL_RECORD(ConfFakeFriends, ConfBase, names)
};

}  // namespace game
