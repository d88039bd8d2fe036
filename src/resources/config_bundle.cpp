#include "resources/config_bundle.h"

#include "kavrel/data/msgp_reader.h"
#include "records/meta_factory.h"

namespace game {
namespace {

/// How an entry went.
enum class Entry { Read, Skipped, Damaged };

/// Reads the contents of an entry whose array is open. After a failure, which may leave further arrays open, `entry`
/// tells whether the bytes were to blame or only a class that this program does not use as a configuration.
std::unique_ptr<ConfBase> readConfig(GameReader& reader, Entry& entry) {
    entry = Entry::Damaged;
    uint32_t id = 0;
    std::string className;
    if (reader.readU32(id) != kDataOk || reader.readString(className) != kDataOk) {
        KAVREL_ERROR("Failed read config name and id");
        return nullptr;
    }

    std::unique_ptr<MetaBaseStruct> record = MetaFactory::createByStr(className);
    if (!record) {
        KAVREL_ERROR("Could not create '%s'", className.c_str());
        entry = Entry::Skipped;
        return nullptr;
    }
    if (DataError error = record->read(reader)) {
        KAVREL_ERROR("Error(%d) while reading config '%s'", error, className.c_str());
        return nullptr;
    }
    entry = Entry::Skipped;
    if (!record->is<ConfBase>()) {
        KAVREL_ERROR("Struct '%s' doesn't derive 'ConfigBase'", className.c_str());
        return nullptr;
    }

    std::unique_ptr<ConfBase> config(static_cast<ConfBase*>(record.release()));
    config->id = id;
    entry = Entry::Read;
    return config;
}

/// Leaves the reader at the next entry, whatever this one holds.
Entry readEntry(MSGPReader& reader, size_t index, ConfigMap& configs) {
    if (reader.beginArray(nullptr) != kDataOk) {
        KAVREL_ERROR("Could not read begin of config %zu", index);
        reader.skip();
        return Entry::Damaged;
    }

    const size_t entryDepth = reader.depth();
    Entry entry = Entry::Read;
    if (std::unique_ptr<ConfBase> config = readConfig(reader, entry)) {
        const uint32_t id = config->id;
        configs[id] = std::move(config);
    }
    reader.unwindTo(entryDepth);
    if (reader.endArray() != kDataOk) {
        KAVREL_ERROR("Could not read end of config %zu", index);
        return Entry::Damaged;
    }
    return entry;
}

}  // namespace

ConfigMap readConfigBundle(std::string_view bytes, std::string* damage) {
    const auto note = [damage](std::string found) {
        if (damage && damage->empty()) *damage = std::move(found);
    };
    ConfigMap configs;
    MSGPReader reader;
    if (reader.init(bytes) == kDataInvalid) {
        KAVREL_ERROR("The config bundle is cut off or damaged");
        note("it is cut off or damaged");
    }
    uint32_t count = 0;
    if (reader.beginArray(&count) != kDataOk) {
        note("it is no array of configs");
        return configs;
    }
    for (size_t index = 0; index < count; ++index) {
        if (readEntry(reader, index, configs) == Entry::Damaged)
            note("its config " + std::to_string(index) + " cannot be read");
    }
    return configs;
}

}  // namespace game
