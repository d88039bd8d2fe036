// Makes a default record of any reflected class from the class's name or id. Safe on any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "kavrel/record.h"

namespace game {

class MetaFactory {
public:
    /// A class's id is the crc28 of its name. Null if no class has it.
    static std::unique_ptr<MetaBaseStruct> createById(uint32_t id);
    static std::unique_ptr<MetaBaseStruct> createByStr(std::string_view name);

    /// The game has no packets and no remote calls, so both always give null.
    static std::unique_ptr<MetaBaseStruct> createPacket(uint32_t id);
    static std::unique_ptr<MetaBaseStruct> createRPCResponse(uint32_t id);
};

}  // namespace game
