// The base of network messages. It lists no fields, so to the record model it is a bare MetaBaseStruct.
#pragma once

#include "kavrel/record.h"

namespace game {

struct NetPacket : MetaBaseStruct {
    NetPacket(int packetKind, const char* packetName) : kind(packetKind), name(packetName) {}

    int kind;
    int reserved = 0;
    const char* name;  ///< Borrowed.
};

}  // namespace game
