// The one part of the record model that needs the factory.
#include "kavrel/data/game_reader.h"
#include "kavrel/record/steps.h"
#include "records/meta_factory.h"

namespace game {

// Reads an array that holds a class name and then that class's fields, so the data itself chooses
// which class is made. On success the caller owns the record in out.
DataError MetaBaseStruct::readGeneric(MetaBaseStruct*& out, GameReader& reader) {
    if (DataError error = reader.beginArray(nullptr)) return failedStep(error, "Begin struct");

    constexpr uint32_t kLongestClassName = 64;
    CFixedString<kLongestClassName> name;
    uint32_t length = 0;
    if (DataError error = reader.readString(name.data(), name.Capacity, &length))
        return failedStep(error, "Class name");
    name.resize(length);

    // From here on every failure leaves out null; an error before this point leaves it as it was.
    out = nullptr;
    if (name.empty()) {
        KAVREL_ERROR("Class name is empty");
        return kDataWrongType;
    }
    std::unique_ptr<MetaBaseStruct> record = MetaFactory::createByStr(name);
    if (!record) {
        KAVREL_ERROR("Could not create '%s'", name.c_str());
        return kDataWrongType;
    }
    // endArray() runs only if the fields were read. On failure the unique_ptr deletes the
    // half-read record.
    if (record->_read(reader) != kDataOk || reader.endArray() != kDataOk) {
        KAVREL_ERROR("Read error '%s'", name.c_str());
        return kDataWrongType;
    }
    out = record.release();
    return kDataOk;
}

}  // namespace game
