// Handles through which any record can be walked, and filled by field name, without knowing its class.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "kavrel/record/field.h"

namespace game {

class RecordRef;

/// Borrows a field or a list's element. Using it as a kind that it is not of stops through the assertion.
class ValueRef {
public:
    ValueRef(const FieldType& type, void* address) : _type(&type), _address(address) {}

    const FieldType& type() const { return *_type; }
    FieldKind kind() const { return _type->kind; }
    void* address() const { return _address; }
    /// Of a text or a list; FieldType::kUnbounded if it grows.
    uint32_t capacity() const { return _type->capacity; }

    int32_t& i32() const;
    uint32_t& u32() const;
    float& f32() const;

    const EnumInfo& enumeration() const;
    int32_t enumValue() const;
    /// False, changing nothing, for a value outside the enumeration.
    bool setEnumValue(int32_t value) const;

    bool isText() const { return kind() == FieldKind::String || kind() == FieldKind::FixedString; }
    /// Of either kind of string. The view is terminated.
    std::string_view text() const;
    /// False, changing nothing, if the text exceeds the capacity.
    bool setText(std::string_view text) const;

    RecordRef record() const;

    size_t size() const;
    ValueRef operator[](size_t index) const;
    /// False, changing nothing, beyond the capacity. Like append(), it may move the elements.
    bool resize(size_t size) const;
    /// Adds a default element; nothing if the list is full.
    std::optional<ValueRef> append() const;

    /// The record that a polymorphic value holds, or null.
    MetaBaseStruct* polymorphic() const;
    /// False, changing nothing, if the record's class does not derive the value's.
    bool setPolymorphic(std::unique_ptr<MetaBaseStruct> record) const;

private:
    const FieldType* _type;
    void* _address;
};

/// Borrows a record, reflected or plain.
class RecordRef {
public:
    RecordRef(const RTTI& rtti, void* address) : _rtti(&rtti), _address(address) {}
    RecordRef(MetaBaseStruct& record) : RecordRef(*record.getRTTI(), &record) {}

    template <class Plain, class = typename Plain::_Base>
    requires(!std::is_base_of_v<MetaBaseStruct, Plain>) RecordRef(Plain& record) : RecordRef(Plain::_rtti(), &record) {}

    const RTTI& rtti() const { return *_rtti; }
    void* address() const { return _address; }
    const std::vector<Field>& fields() const { return _rtti->fields; }
    /// The fields that the class adds to those of its parent.
    std::span<const Field> ownFields() const;

    /// `field` is one of fields().
    ValueRef operator[](const Field& field) const { return {*field.type, static_cast<char*>(_address) + field.offset}; }
    /// Where a class repeats the name of an inherited field, its own field is found.
    std::optional<ValueRef> find(std::string_view name) const;

    /// Null unless the record is a T or of a class derived from T.
    template <class T>
    T* as() const {
        return _rtti->derives(T::_rtti()) ? static_cast<T*>(_address) : nullptr;
    }

private:
    const RTTI* _rtti;
    void* _address;
};

}  // namespace game
