/*
 * Turns class names and ids into new records through one table, built from all the families on
 * first use and only read after that.
 */
#include "records/meta_factory.h"

#include <unordered_map>

#include "kavrel/crc.h"
#include "records/families.h"

namespace game {
namespace {

using ClassTable = std::unordered_map<uint32_t, const RTTI*>;

// Plain records are left out because they don't derive from MetaBaseStruct, which the factory
// returns. If two names shared a crc28, emplace would keep the class listed first.
ClassTable reflectedClassesById() {
    ClassTable classes;
    for (const RTTI* rtti : allRecords()) {
        if (!rtti->isPlain()) classes.emplace(crc28(rtti->name), rtti);
    }
    return classes;
}

}  // namespace

std::vector<const RTTI*> allRecords() {
    std::vector<const RTTI*> all;
    // A new family must be added to this list, or the factory won't know its classes.
    for (const auto family :
         {baseRecords, selfTestRecords, boardRecords, assetRecords, economyRecords, saveRecords, statsRecords}) {
        for (const RTTI* rtti : family()) all.push_back(rtti);
    }
    return all;
}

std::unique_ptr<MetaBaseStruct> MetaFactory::createById(uint32_t id) {
    // C++ initialises a local static once even when threads race, so lookups need no lock.
    static const ClassTable classes = reflectedClassesById();
    const auto found = classes.find(id);
    return std::unique_ptr<MetaBaseStruct>(found != classes.end() ? found->second->create() : nullptr);
}

std::unique_ptr<MetaBaseStruct> MetaFactory::createByStr(std::string_view name) {
    return createById(crc28(name));
}

std::unique_ptr<MetaBaseStruct> MetaFactory::createPacket(uint32_t /*id*/) {
    return nullptr;
}

std::unique_ptr<MetaBaseStruct> MetaFactory::createRPCResponse(uint32_t /*id*/) {
    return nullptr;
}

}  // namespace game
