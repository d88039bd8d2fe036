// The record model. Everything the game loads or stores is a record: a struct that lists its fields once, and is read,
// written, compared and packed by code that walks that list. On the wire it is one array of its values, inherited ones
// first.
//
// A field is an int32_t, a uint32_t, a float, the Value of a KAVREL_ENUM, a std::string, a CFixedString, a record, a
// std::unique_ptr to a reflected record (a polymorphic value), or a std::vector or Array of one of these.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kavrel/array.h"
#include "kavrel/data/data_error.h"
#include "kavrel/fixed_string.h"

namespace game {

class GameReader;
class GameWriter;
struct MetaBaseStruct;
struct Field;

/// Describes a record class. There is one for each class, so descriptors are compared by address.
struct RTTI {
    const char* name;
    const RTTI* parent;                ///< Null for MetaBaseStruct and for a plain record that extends none.
    const std::vector<Field>& fields;  ///< In the order of the wire, inherited ones first.
    MetaBaseStruct* (*create)();       ///< Makes a default record, owned by the caller. Null for a plain record.

    /// True if `other` is this class or one of its ancestors.
    bool derives(const RTTI& other) const {
        for (const RTTI* kind = this; kind; kind = kind->parent) {
            if (kind == &other) return true;
        }
        return false;
    }

    bool isPlain() const { return create == nullptr; }
};

/// The base of every reflected record: one that knows its class at run time and can be made from its class name.
struct MetaBaseStruct {
    MetaBaseStruct() = default;
    MetaBaseStruct(const MetaBaseStruct&) = default;
    MetaBaseStruct& operator=(const MetaBaseStruct&) = default;
    virtual ~MetaBaseStruct() = default;

    static const RTTI& _rtti();
    virtual const RTTI* getRTTI() const;
    virtual uint32_t getFieldsCount() const;

    /// The fields alone, within an array that is already open.
    virtual DataError _read(GameReader& reader);
    virtual DataError _write(GameWriter& writer) const;

    /// The whole record, as one array. A failed read leaves what it had read by then.
    DataError read(GameReader& reader);
    DataError write(GameWriter& writer) const;

    /// The record as a polymorphic value: one array of the class name and the fields.
    DataError writeGeneric(GameWriter& writer) const;
    /// On success the caller owns `out`. It is defined beside the factory, which it needs.
    static DataError readGeneric(MetaBaseStruct*& out, GameReader& reader);

    /// True if the record is a T or of a class derived from T.
    template <class T>
    bool is() const {
        return getRTTI()->derives(T::_rtti());
    }

    template <class T>
    bool isExactly() const {
        return getRTTI() == &T::_rtti();
    }
};

/// The checked downcast: null unless `record` is a T or of a class derived from T.
template <class T>
const T* recordCast(const MetaBaseStruct* record) {
    return record && record->is<T>() ? static_cast<const T*>(record) : nullptr;
}

template <class T>
T* recordCast(MetaBaseStruct* record) {
    return record && record->is<T>() ? static_cast<T*>(record) : nullptr;
}

/// Stands in a field list before the optional fields, which data of an older version may lack. A read first resets
/// those of them that are numbers or texts.
inline constexpr struct OptionalMark {
} kOptional;

namespace detail {

DataError readFields(const RTTI& rtti, void* record, GameReader& reader);
DataError readRecord(const RTTI& rtti, void* record, GameReader& reader);
DataError writeFields(const RTTI& rtti, const void* record, GameWriter& writer);
DataError writeRecord(const RTTI& rtti, const void* record, GameWriter& writer);
bool recordsEqual(const RTTI& rtti, const void* a, const void* b);

}  // namespace detail
}  // namespace game

/// Declares `Scope::Value`, an enumeration that reads refuse to leave and whose enumerators tools can find by name.
/// An enumerator's value, where it is given, is a plain integer literal.
#define KAVREL_ENUM(Scope, ...)                                                \
    struct Scope {                                                             \
        enum Value : int32_t { __VA_ARGS__ };                                  \
        friend constexpr const char* _enumName(Value) { return #Scope; }       \
        friend constexpr const char* _enumList(Value) { return #__VA_ARGS__; } \
    }

// The field list is a template, so that only the source file of the record's family pays for compiling it.
#define KAVREL_RECORD_MEMBERS(Class, Base, ...)                     \
    using _Base = Base;                                             \
    static const ::game::RTTI& _rtti();                             \
    template <class Visitor>                                        \
    void _listFields(Visitor& visit) const {                        \
        visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);             \
    }                                                               \
    bool operator==(const Class& other) const {                     \
        return ::game::detail::recordsEqual(_rtti(), this, &other); \
    }

/// Ends the declaration of a reflected record: its class, its direct base and its own fields in order. The record
/// must also stand in its family's list (kavrel/record/family.h).
#define KAVREL_RECORD(Class, Base, ...)             \
    KAVREL_RECORD_MEMBERS(Class, Base, __VA_ARGS__) \
    const ::game::RTTI* getRTTI() const override {  \
        return &_rtti();                            \
    }

/// The same for a plain record: an aggregate without virtual members or heap storage, whose read ignores extra
/// elements.
#define KAVREL_PLAIN_RECORD(Class, ...) KAVREL_PLAIN_CHILD(Class, void, __VA_ARGS__)

/// A plain record that extends another.
#define KAVREL_PLAIN_CHILD(Class, Base, ...)                       \
    KAVREL_RECORD_MEMBERS(Class, Base, __VA_ARGS__)                \
    ::game::DataError _read(::game::GameReader& reader) {          \
        return ::game::detail::readFields(_rtti(), this, reader);  \
    }                                                              \
    ::game::DataError read(::game::GameReader& reader) {           \
        return ::game::detail::readRecord(_rtti(), this, reader);  \
    }                                                              \
    ::game::DataError write(::game::GameWriter& writer) const {    \
        return ::game::detail::writeRecord(_rtti(), this, writer); \
    }
