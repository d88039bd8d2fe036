#include "kavrel/record/reflection.h"

#include <cstring>

namespace game {

int32_t& ValueRef::i32() const {
    KAVREL_ASSERT(kind() == FieldKind::I32);
    return *static_cast<int32_t*>(_address);
}

uint32_t& ValueRef::u32() const {
    KAVREL_ASSERT(kind() == FieldKind::U32);
    return *static_cast<uint32_t*>(_address);
}

float& ValueRef::f32() const {
    KAVREL_ASSERT(kind() == FieldKind::F32);
    return *static_cast<float*>(_address);
}

const EnumInfo& ValueRef::enumeration() const {
    KAVREL_ASSERT(kind() == FieldKind::Enum);
    return _type->enumeration();
}

int32_t ValueRef::enumValue() const {
    KAVREL_ASSERT(kind() == FieldKind::Enum);
    int32_t value = 0;
    std::memcpy(&value, _address, sizeof value);
    return value;
}

bool ValueRef::setEnumValue(int32_t value) const {
    if (!enumeration().contains(value)) return false;
    std::memcpy(_address, &value, sizeof value);
    return true;
}

std::string_view ValueRef::text() const {
    KAVREL_ASSERT(isText());
    return {static_cast<const char*>(_type->at(_address, 0)), _type->size(_address)};
}

bool ValueRef::setText(std::string_view text) const {
    KAVREL_ASSERT(isText());
    if (text.size() > capacity()) return false;
    _type->resize(_address, text.size());
    text.copy(static_cast<char*>(_type->at(_address, 0)), text.size());
    return true;
}

RecordRef ValueRef::record() const {
    KAVREL_ASSERT(kind() == FieldKind::Record);
    return {_type->record(), _address};
}

size_t ValueRef::size() const {
    KAVREL_ASSERT(kind() == FieldKind::List);
    return _type->size(_address);
}

ValueRef ValueRef::operator[](size_t index) const {
    KAVREL_ASSERT(index < size());
    return {*_type->element, _type->at(_address, index)};
}

bool ValueRef::resize(size_t size) const {
    KAVREL_ASSERT(kind() == FieldKind::List);
    if (size > capacity()) return false;
    _type->resize(_address, size);
    return true;
}

std::optional<ValueRef> ValueRef::append() const {
    const size_t index = size();
    return resize(index + 1) ? std::optional((*this)[index]) : std::nullopt;
}

MetaBaseStruct* ValueRef::polymorphic() const {
    KAVREL_ASSERT(kind() == FieldKind::Polymorphic);
    return _type->get(_address);
}

bool ValueRef::setPolymorphic(std::unique_ptr<MetaBaseStruct> record) const {
    KAVREL_ASSERT(kind() == FieldKind::Polymorphic);
    if (record && !record->getRTTI()->derives(_type->record())) return false;
    _type->adopt(_address, record.release());
    return true;
}

std::span<const Field> RecordRef::ownFields() const {
    return std::span(fields()).subspan(_rtti->parent ? _rtti->parent->fields.size() : 0);
}

std::optional<ValueRef> RecordRef::find(std::string_view name) const {
    for (auto field = fields().rbegin(); field != fields().rend(); ++field) {
        if (field->name == name) return (*this)[*field];
    }
    return std::nullopt;
}

}  // namespace game
