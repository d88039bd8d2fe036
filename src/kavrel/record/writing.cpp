// Writes any record by walking its field list.
#include "kavrel/data/game_writer.h"
#include "kavrel/record/reflection.h"
#include "kavrel/record/steps.h"

namespace game {
namespace {

DataError writeText(std::string_view text, GameWriter& writer) {
    return writer.writeString(text.data(), static_cast<uint32_t>(text.size()));
}

/// Of any kind but a list.
DataError writeValue(ValueRef value, GameWriter& writer) {
    switch (value.kind()) {
        case FieldKind::I32: return writer.writeI32(value.i32());
        case FieldKind::U32: return writer.writeU32(value.u32());
        case FieldKind::F32: return writer.writeFloat(value.f32());
        case FieldKind::Enum: return writer.writeI32(value.enumValue());
        case FieldKind::String:
        case FieldKind::FixedString: return writeText(value.text(), writer);
        case FieldKind::Record: return detail::writeRecord(value.record().rtti(), value.address(), writer);
        case FieldKind::Polymorphic:
            return value.polymorphic() ? value.polymorphic()->writeGeneric(writer) : kDataInvalid;
        case FieldKind::List: break;
    }
    return kDataWrongType;
}

DataError writeList(ValueRef list, const Field& field, GameWriter& writer) {
    if (DataError error = writer.beginArray(static_cast<uint32_t>(list.size()))) return failedStep(error, field.name);
    for (size_t i = 0; i < list.size(); ++i) {
        if (DataError error = writeValue(list[i], writer))
            return failedStep(error, "(*" + field.elementStem + "_it__)");
    }
    if (DataError error = writer.endArray()) return failedStep(error, field.name);
    return kDataOk;
}

DataError writeField(ValueRef value, const Field& field, GameWriter& writer) {
    if (value.kind() == FieldKind::List) return writeList(value, field, writer);
    const DataError error = writeValue(value, writer);
    return error ? failedStep(error, field.name) : kDataOk;
}

/// Null for a plain record.
const MetaBaseStruct* asReflected(const RTTI& rtti, const void* record) {
    return rtti.isPlain() ? nullptr : static_cast<const MetaBaseStruct*>(record);
}

/// Writes the fields into the record's open array, and ends it.
DataError completeRecord(const RTTI& rtti, const void* record, GameWriter& writer) {
    const MetaBaseStruct* reflected = asReflected(rtti, record);
    if (DataError error = reflected ? reflected->_write(writer) : detail::writeFields(rtti, record, writer))
        return failedStep(error, recordStep("Body", rtti));
    if (DataError error = writer.endArray()) return failedStep(error, recordStep("End", rtti));
    return kDataOk;
}

}  // namespace

DataError detail::writeFields(const RTTI& rtti, const void* record, GameWriter& writer) {
    if (const DataError error = rtti.parent ? writeFields(*rtti.parent, record, writer) : kDataOk) {
        return rtti.isPlain() ? error : failedStep(error, parentStep("write", *rtti.parent));
    }
    const RecordRef source(rtti, const_cast<void*>(record));
    for (const Field& field : source.ownFields()) {
        if (DataError error = writeField(source[field], field, writer)) return error;
    }
    return kDataOk;
}

DataError detail::writeRecord(const RTTI& rtti, const void* record, GameWriter& writer) {
    const MetaBaseStruct* reflected = asReflected(rtti, record);
    const uint32_t count = reflected ? reflected->getFieldsCount() : static_cast<uint32_t>(rtti.fields.size());
    if (DataError error = writer.beginArray(count)) return failedStep(error, recordStep("Begin", rtti));
    return completeRecord(rtti, record, writer);
}

DataError MetaBaseStruct::writeGeneric(GameWriter& writer) const {
    const RTTI& rtti = *getRTTI();
    if (DataError error = writer.beginArray(getFieldsCount() + 1)) return failedStep(error, recordStep("Begin", rtti));
    if (DataError error = writeText(rtti.name, writer)) return failedStep(error, "Class name");
    return completeRecord(rtti, this, writer);
}

}  // namespace game
