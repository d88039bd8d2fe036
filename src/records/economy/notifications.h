// The texts with which the game reminds the player of itself.
#pragma once

#include "records/base/conf_base.h"

namespace game {

/// An entry under "@notifications/".
struct ConfNotification : ConfBase {
    std::string title;  ///< The heading.
    std::string text;   ///< The body; "%1" stands for the name of the item it is about.

    KAVREL_RECORD(ConfNotification, ConfBase, title, text)
};

/// The game gives its values no meaning.
KAVREL_ENUM(EnumTypeNotificationMessage, Type0, Type1);

/// A text with a type.
struct ConfNotificationMessage : MetaBaseStruct {
    EnumTypeNotificationMessage::Value type{};  ///< Not read.
    std::string text;                           ///< Not read.

    KAVREL_RECORD(ConfNotificationMessage, MetaBaseStruct, type, text)
};

/// Not looked up.
struct ConfNotificationMessages : ConfBase {
    std::vector<ConfNotificationMessage> messages;  ///< Not read.

    KAVREL_RECORD(ConfNotificationMessages, ConfBase, messages)
};

}  // namespace game
