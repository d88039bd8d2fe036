/*
 * Turns the configuration entries into one packed bundle per language. The entries are resolved
 * once and shared; for each language their records are then created and filled, and written one
 * after another into a single array. A launch list built from the libraries and sounds joins the
 * entries as if it had been written by hand. A bundle is put out only if no problem has been noted
 * by then.
 */
#include "pack/config/bundle.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "kavrel/data/msgp_writer.h"
#include "pack/config/record_filler.h"
#include "records/meta_factory.h"

namespace pack {
namespace {

/// The decoder refuses a whole document that nests more arrays than this.
constexpr int kDeepestNesting = 32;

// Keeps track of how deeply arrays nest while records are written. The array around all entries
// stays open meanwhile, so it counts as level 1 and the array of an entry as level 2; a record
// that opens one array more brings the depth to 3.
class DepthCountingWriter : public game::MSGPWriter {
public:
    game::DataError beginArray(uint32_t count) override {
        _deepest = std::max(_deepest, ++_depth);
        return MSGPWriter::beginArray(count);
    }

    game::DataError endArray() override {
        --_depth;
        return MSGPWriter::endArray();
    }

    /// Since the last call.
    int takeDeepest() { return std::exchange(_deepest, 0); }

private:
    int _depth = 0;
    int _deepest = 0;
};

/// The entry that tells the game what to load at launch.
Value launchList(const Job& job, const LibrarySources& libraries, const std::set<std::string>& sounds) {
    // The list is not written in any file, so its values name the configuration folder as their
    // place.
    const Location where(job.content + "config");
    Value names = Value::ofList({}, where);
    for (const auto& [name, library] : libraries.all()) {
        if (!library.standalone) {
            names.items.push_back(Value::ofText(name, where));
        }
    }
    Value effects = Value::ofList({}, where);
    for (const std::string& sound : sounds) {
        // Sounds from other folders are left out of the list.
        if (sound.starts_with("sound/sfx/")) {
            effects.items.push_back(Value::ofText(sound, where));
        }
    }
    Value entry = Value::emptyMap(where);
    entry.set("class", Value::ofText("ConfAssets", where));
    Value& byDefault = entry.set("by_default", Value::emptyMap(where));
    byDefault.set("fla_libs", std::move(names));
    byDefault.set("sfx", std::move(effects));
    return entry;
}

void writeEntry(DepthCountingWriter& writer, const Entry& entry, const game::MetaBaseStruct& record) {
    constexpr uint32_t kElements = 3;
    // An entry is an array of its id, the name of its class and its record. The chain stops at the
    // first step that fails.
    const bool written = writer.beginArray(kElements) == game::kDataOk && writer.writeU32(entry.id) == game::kDataOk &&
                         writer.writeString(entry.rtti->name, std::strlen(entry.rtti->name)) == game::kDataOk &&
                         record.write(writer) == game::kDataOk && writer.endArray() == game::kDataOk;
    if (!written) {
        entry.fields.refuse(quote(entry.name) + " cannot be written");
    }
    // Taking the depth also resets it, so that the next entry is measured by itself.
    if (const int depth = writer.takeDeepest(); depth > kDeepestNesting) {
        entry.fields.refuse(quote(entry.name) + " nests " + std::to_string(depth) + " arrays, and the game reads " +
                            std::to_string(kDeepestNesting));
    }
}

void packBundle(Job& job, const Referents& referents, const std::string& language) {
    std::vector<const Entry*> entries;
    for (const auto& [name, entry] : referents.entries.all()) {
        // The class is set as the last step of finishing an entry. One without it was refused on
        // the way and has no fields to write.
        if (entry.rtti) {
            entries.push_back(&entry);
        }
    }
    std::vector<std::unique_ptr<game::MetaBaseStruct>> records(entries.size());
    const RecordFiller filler(referents, language);
    // Each call writes to its own slot of `records`, which has its full size beforehand, so the
    // order of the calls does not matter.
    job.forEach(entries.size(), [&](size_t index) {
        records[index] = game::MetaFactory::createByStr(entries[index]->rtti->name);
        filler.fillRecord(*records[index], entries[index]->fields);
    });

    DepthCountingWriter writer;
    writer.beginArray(entries.size());
    for (size_t index = 0; index < entries.size(); ++index) {
        // Writing goes in order, since the entries share one writer and their order in the bundle
        // is that of the list.
        job.problems.attempt([&] { writeEntry(writer, *entries[index], *records[index]); });
    }
    writer.endArray();
    if (!job.problems.any()) {
        std::string bytes;
        writer.dump(bytes);
        job.output.write("assets/configs/packed_bundle." + language + ".js.lib", bytes);
    }
}

}  // namespace

void packBundles(Job& job, const LibrarySources& libraries, const std::set<std::string>& sounds) {
    Value given;
    // An entry of the same name in the configuration files is laid over this one, so its fields
    // win.
    given.set("@config/assets", launchList(job, libraries, sounds));
    const Entries entries(job, given);
    for (const char* language : kLanguages) {
        packBundle(job, {entries, libraries, sounds}, language);
    }
}

}  // namespace pack
