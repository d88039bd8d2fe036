#include "resources/config_bundle.h"

#include "kavrel/data/msgp_reader.h"
#include "records/meta_factory.h"

namespace game {
namespace {

/// Reads the contents of an entry whose array is open. Null after a failure, which may leave further arrays open.
std::unique_ptr<ConfBase> readConfig(GameReader& reader) {
    uint32_t id = 0;
    std::string className;
    if (reader.readU32(id) != kDataOk || reader.readString(className) != kDataOk) {
        KAVREL_ERROR("Failed read config name and id");
        return nullptr;
    }

    std::unique_ptr<MetaBaseStruct> record = MetaFactory::createByStr(className);
    if (!record) {
        KAVREL_ERROR("Could not create '%s'", className.c_str());
        return nullptr;
    }
    if (DataError error = record->read(reader)) {
        KAVREL_ERROR("Error(%d) while reading config '%s'", error, className.c_str());
        return nullptr;
    }
    if (!record->is<ConfBase>()) {
        KAVREL_ERROR("Struct '%s' doesn't derive 'ConfigBase'", className.c_str());
        return nullptr;
    }

    std::unique_ptr<ConfBase> config(static_cast<ConfBase*>(record.release()));
    config->id = id;
    return config;
}

/// Leaves the reader at the next entry, whatever this one holds.
void readEntry(MSGPReader& reader, size_t index, ConfigMap& configs) {
    if (reader.beginArray(nullptr) != kDataOk) {
        KAVREL_ERROR("Could not read begin of config %zu", index);
        reader.skip();
        return;
    }

    const size_t entryDepth = reader.depth();
    if (std::unique_ptr<ConfBase> config = readConfig(reader)) {
        const uint32_t id = config->id;
        configs[id] = std::move(config);
    }
    reader.unwindTo(entryDepth);
    if (reader.endArray() != kDataOk) KAVREL_ERROR("Could not read end of config %zu", index);
}

}  // namespace

ConfigMap readConfigBundle(std::string_view bytes) {
    ConfigMap configs;
    MSGPReader reader;
    if (reader.init(bytes) == kDataInvalid) KAVREL_ERROR("The config bundle is cut off or damaged");
    uint32_t count = 0;
    if (reader.beginArray(&count) != kDataOk) return configs;
    for (size_t index = 0; index < count; ++index) readEntry(reader, index, configs);
    return configs;
}

}  // namespace game
