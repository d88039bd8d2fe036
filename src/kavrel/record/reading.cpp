// Reads any record by walking its field list.
#include "kavrel/data/game_reader.h"
#include "kavrel/record/reflection.h"
#include "kavrel/record/steps.h"

namespace game {
namespace {

/// Only a reflected record checks its count, so a plain one does not ask for it.
DataError beginRecord(const RTTI& rtti, uint32_t& count, GameReader& reader) {
    return reader.beginArray(rtti.isPlain() ? nullptr : &count);
}

/// Reads the value of a field or of a list's element, in two parts. Only begin() can find that the value is missing
/// altogether; whatever complete() misses is damage inside it.
class ValueReader {
public:
    ValueReader(ValueRef value, const Field& field, GameReader& reader)
        : _value(value), _field(field), _reader(reader) {}

    /// Takes a simple value whole, or enters a list or a record.
    DataError begin() {
        switch (_value.kind()) {
            case FieldKind::I32: return _reader.readI32(_value.i32());
            case FieldKind::U32: return _reader.readU32(_value.u32());
            case FieldKind::F32: return _reader.readFloat(_value.f32());
            case FieldKind::Enum: return _reader.readI32(_enumValue);
            case FieldKind::String: return _reader.readString(*static_cast<std::string*>(_value.address()));
            case FieldKind::FixedString: return readFixedString();
            case FieldKind::Record: return beginRecord(_value.record().rtti(), _count, _reader);
            case FieldKind::List: return _reader.beginArray(&_count);
            case FieldKind::Polymorphic: return _value.type().read(_value.address(), _reader);
        }
        return kDataWrongType;
    }

    /// Takes the result of begin(), and logs every failure.
    DataError complete(DataError begun);

private:
    DataError readFixedString() {
        const FieldType& type = _value.type();
        auto* buffer = static_cast<char*>(type.at(_value.address(), 0));
        uint32_t length = 0;
        if (DataError error = _reader.readString(buffer, type.capacity, &length)) return error;
        type.resize(_value.address(), length);
        return kDataOk;
    }

    DataError storeEnum() {
        if (_value.setEnumValue(_enumValue)) return kDataOk;
        KAVREL_ERROR("Bad enum value %d for '%s'", _enumValue, name().c_str());
        return kDataInvalid;
    }

    DataError readElements() {
        if (_count > _value.capacity())
            return failedStep(kDataNoRoom, _field.overflowNamesList ? name() : elementName());
        _value.resize(0);
        _value.resize(_count);
        for (uint32_t i = 0; i < _count; ++i) {
            ValueReader element(_value[i], _field, _reader);
            if (DataError error = element.complete(element.begin())) return error;
        }
        return logged(_reader.endArray());
    }

    DataError logged(DataError error) const { return error ? failedStep(error, name()) : kDataOk; }
    std::string name() const { return &_value.type() == _field.type ? _field.name : elementName(); }
    std::string elementName() const { return _field.elementStem + "_tmp__"; }

    ValueRef _value;
    const Field& _field;
    GameReader& _reader;
    int32_t _enumValue = 0;
    uint32_t _count = 0;
};

/// Goes on from the attempt to enter the record's array, which has `count` elements.
DataError completeRecord(RecordRef record, DataError begun, size_t count, GameReader& reader) {
    const RTTI& rtti = record.rtti();
    if (begun) return failedStep(begun, recordStep("Begin", rtti));

    auto* reflected = record.as<MetaBaseStruct>();
    if (reflected && count > reflected->getFieldsCount()) {
        KAVREL_ERROR("%zu vs %zu", count, size_t{reflected->getFieldsCount()});
        return kDataNotExpected;
    }
    if (DataError error = reflected ? reflected->_read(reader) : detail::readFields(rtti, record.address(), reader))
        return failedStep(error, recordStep("Body", rtti));
    if (DataError error = reader.endArray()) return failedStep(error, recordStep("End", rtti));
    return kDataOk;
}

DataError ValueReader::complete(DataError begun) {
    if (_value.kind() == FieldKind::Record) return logged(completeRecord(_value.record(), begun, _count, _reader));
    if (begun) return logged(begun);
    if (_value.kind() == FieldKind::Enum) return storeEnum();
    if (_value.kind() == FieldKind::List) return readElements();
    return kDataOk;
}

void resetOptionalFields(RecordRef record) {
    for (const Field& field : record.ownFields()) {
        if (!field.optional) continue;
        const ValueRef value = record[field];
        if (value.kind() == FieldKind::I32) value.i32() = 0;
        if (value.kind() == FieldKind::U32) value.u32() = 0;
        if (value.kind() == FieldKind::F32) value.f32() = 0;
        if (value.isText()) value.setText({});
    }
}

DataError readOwnFields(RecordRef record, GameReader& reader) {
    for (const Field& field : record.ownFields()) {
        ValueReader value(record[field], field, reader);
        const DataError begun = value.begin();
        if (begun == kDataMissing && field.optional) {
            KAVREL_WARNING("'%s' data missing, optional field", field.name.c_str());
            return kDataOk;
        }
        if (DataError error = value.complete(begun)) return error;
    }
    return kDataOk;
}

}  // namespace

DataError detail::readFields(const RTTI& rtti, void* record, GameReader& reader) {
    if (const DataError error = rtti.parent ? readFields(*rtti.parent, record, reader) : kDataOk) {
        return rtti.isPlain() ? error : failedStep(error, parentStep("read", *rtti.parent));
    }
    resetOptionalFields({rtti, record});
    return readOwnFields({rtti, record}, reader);
}

DataError detail::readRecord(const RTTI& rtti, void* record, GameReader& reader) {
    uint32_t count = 0;
    const DataError begun = beginRecord(rtti, count, reader);
    return completeRecord({rtti, record}, begun, count, reader);
}

}  // namespace game
