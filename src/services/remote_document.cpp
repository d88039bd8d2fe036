#include "services/remote_document.h"

#include "kavrel/data/json_reader.h"

namespace game {
namespace {

// A read that fails stays on its element, so each kind of value can be tried in turn.
bool skipValue(GameReader& reader) {
    float number = 0;
    std::string text;
    return reader.readFloat(number) == kDataOk || reader.readString(text) == kDataOk ||
           (reader.beginArray(nullptr) == kDataOk && reader.endArray() == kDataOk);
}

// Goes through a broken document once more, to tell what was read whole from what was only begun.
std::optional<ConfFirebase> salvage(ConfFirebase record, const std::string& json) {
    JSONReader reader;
    reader.init(json.c_str());
    uint32_t valueCount = 0;
    if (reader.beginArray(&valueCount) != kDataOk || valueCount > record.getFieldsCount()) return std::nullopt;
    if (reader.readU32(record.id) != kDataOk) return std::nullopt;
    if (record.events.empty()) return record;

    // The events are the last field, and the id has been read.
    for (uint32_t field = 2; field < record.getFieldsCount(); ++field) skipValue(reader);
    reader.beginArray(nullptr);
    record.events.clear();
    for (ConfFirebaseEvent event; event.read(reader) == kDataOk; event = {}) record.events.push_back(event);
    return record;
}

}  // namespace

std::optional<ConfFirebase> readRemoteDocument(const std::string& json) {
    // An empty text is how a host says that there is no document, which is not worth an error line.
    JSONReader reader;
    if (json.empty() || reader.init(json.c_str()) != kDataOk) return std::nullopt;

    ConfFirebase record;
    if (record.read(reader) == kDataOk) return record;
    return salvage(std::move(record), json);
}

}  // namespace game
