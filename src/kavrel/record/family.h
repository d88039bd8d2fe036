// Turns field lists into class descriptors. Only the one source file that lists a family of records includes this.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "kavrel/record/field.h"
#include "kavrel/record/polymorphic.h"

namespace game::detail {

// One overload of typeOf() for each kind of field. A member of any other type does not compile.

template <class T>
using Of = std::type_identity<T>;

template <class T>
struct Described {
    static const FieldType value;
};

constexpr FieldType typeOf(Of<int32_t>) {
    return {.kind = FieldKind::I32};
}
constexpr FieldType typeOf(Of<uint32_t>) {
    return {.kind = FieldKind::U32};
}
constexpr FieldType typeOf(Of<float>) {
    return {.kind = FieldKind::F32};
}

template <class E>
const EnumInfo& enumInfo() {
    static const EnumInfo info(_enumName(E()), _enumList(E()));
    return info;
}

template <class E>
requires std::is_enum_v<E>
constexpr FieldType typeOf(Of<E>) {
    return {.kind = FieldKind::Enum, .enumeration = &enumInfo<E>};
}

template <class Sequence>
constexpr FieldType sequenceType(FieldKind kind, uint32_t capacity, const FieldType* element = nullptr) {
    return {.kind = kind,
            .capacity = capacity,
            .element = element,
            .size = [](const void* value) -> size_t { return static_cast<const Sequence*>(value)->size(); },
            .resize = [](void* value, size_t size) { static_cast<Sequence*>(value)->resize(size); },
            .at = [](void* value, size_t index) -> void* { return static_cast<Sequence*>(value)->data() + index; }};
}

constexpr FieldType typeOf(Of<std::string>) {
    return sequenceType<std::string>(FieldKind::String, FieldType::kUnbounded);
}

template <uint32_t N>
constexpr FieldType typeOf(Of<CFixedString<N>>) {
    return sequenceType<CFixedString<N>>(FieldKind::FixedString, N);
}

template <class T>
constexpr FieldType typeOf(Of<std::vector<T>>) {
    return sequenceType<std::vector<T>>(FieldKind::List, FieldType::kUnbounded, &Described<T>::value);
}

template <class T, uint32_t N>
constexpr FieldType typeOf(Of<Array<T, N>>) {
    return sequenceType<Array<T, N>>(FieldKind::List, N, &Described<T>::value);
}

template <class Record, class = typename Record::_Base>
constexpr FieldType typeOf(Of<Record>) {
    return {.kind = FieldKind::Record, .record = &Record::_rtti};
}

template <class T>
constexpr FieldType typeOf(Of<std::unique_ptr<T>>) {
    using Slot = std::unique_ptr<T>;
    return {
        .kind = FieldKind::Polymorphic,
        .record = &T::_rtti,
        .get = [](const void* value) -> MetaBaseStruct* { return static_cast<const Slot*>(value)->get(); },
        .adopt = [](void* value, MetaBaseStruct* record) { static_cast<Slot*>(value)->reset(static_cast<T*>(record)); },
        .read = [](void* value, GameReader& reader) { return readPolymorphic(*static_cast<Slot*>(value), reader); }};
}

template <class T>
constinit const FieldType Described<T>::value = typeOf(Of<T>());

/// Is shown the members of a sample record, and notes their names, types and places.
class FieldCollector {
public:
    FieldCollector(const RTTI* parent, const void* sample);

    template <class... Members>
    void operator()(const char* names, const Members&... members) {
        add(names, {describe(members)...});
    }

    std::vector<Field> take() { return std::move(_fields); }

private:
    struct Member {
        const FieldType* type;  ///< Null for the mark before the optional fields.
        const void* address;
    };

    template <class T>
    static Member describe(const T& member) {
        return {&Described<T>::value, &member};
    }
    static Member describe(const OptionalMark&) { return {}; }

    void add(std::string_view names, std::initializer_list<Member> members);

    const void* _sample;
    std::vector<Field> _fields;
};

template <class Record>
const RTTI* parentOf() {
    using Base = typename Record::_Base;
    if constexpr (std::is_void_v<Base>) {
        return nullptr;
    } else {
        static_assert(std::is_base_of_v<Base, Record>, "The field list names a base that the record does not have");
        return &Base::_rtti();
    }
}

/// Stops through the assertion if there is none.
Field& fieldNamed(std::vector<Field>& fields, std::string_view name);

/// A family specialises this, ahead of its list, for a record whose lists the log names in a way of their own.
template <class Record>
void adjustLogNames(std::vector<Field>& /*fields*/) {}

template <class Record>
std::vector<Field> fieldsOf() {
    const Record sample{};
    FieldCollector collector(parentOf<Record>(), &sample);
    sample._listFields(collector);
    std::vector<Field> fields = collector.take();
    adjustLogNames<Record>(fields);
    return fields;
}

template <class Record>
RTTI describeRecord(const char* name, const std::vector<Field>& fields) {
    if constexpr (std::is_base_of_v<MetaBaseStruct, Record>) {
        return {name, parentOf<Record>(), fields, []() -> MetaBaseStruct* { return new Record(); }};
    } else {
        static_assert(std::is_trivially_copyable_v<Record>, "A plain record holds nothing that grows");
        return {name, parentOf<Record>(), fields, nullptr};
    }
}

}  // namespace game::detail

// KAVREL_FOR_EACH(f, a, b) is f(a) f(b). Each rescan peels off one argument, which allows some three hundred.
#define KAVREL_RESCAN(...) KAVREL_RESCAN_64(KAVREL_RESCAN_64(KAVREL_RESCAN_64(KAVREL_RESCAN_64(__VA_ARGS__))))
#define KAVREL_RESCAN_64(...) KAVREL_RESCAN_16(KAVREL_RESCAN_16(KAVREL_RESCAN_16(KAVREL_RESCAN_16(__VA_ARGS__))))
#define KAVREL_RESCAN_16(...) KAVREL_RESCAN_4(KAVREL_RESCAN_4(KAVREL_RESCAN_4(KAVREL_RESCAN_4(__VA_ARGS__))))
#define KAVREL_RESCAN_4(...) KAVREL_RESCAN_1(KAVREL_RESCAN_1(KAVREL_RESCAN_1(KAVREL_RESCAN_1(__VA_ARGS__))))
#define KAVREL_RESCAN_1(...) __VA_ARGS__
#define KAVREL_PARENTHESES ()
#define KAVREL_PEEL_AGAIN() KAVREL_PEEL
#define KAVREL_PEEL(f, first, ...) f(first) __VA_OPT__(KAVREL_PEEL_AGAIN KAVREL_PARENTHESES(f, __VA_ARGS__))
#define KAVREL_FOR_EACH(f, ...) __VA_OPT__(KAVREL_RESCAN(KAVREL_PEEL(f, __VA_ARGS__)))

#define KAVREL_DEFINE_RECORD(Class)                                                             \
    const ::game::RTTI& Class::_rtti() {                                                        \
        static const std::vector<::game::Field> fields = ::game::detail::fieldsOf<Class>();     \
        static const ::game::RTTI rtti = ::game::detail::describeRecord<Class>(#Class, fields); \
        return rtti;                                                                            \
    }
#define KAVREL_LIST_RECORD(Class) &Class::_rtti(),

/// Defines the descriptors of a family's records, reflected and plain, and a function that lists them.
#define KAVREL_FAMILY(function, ...)                               \
    KAVREL_FOR_EACH(KAVREL_DEFINE_RECORD, __VA_ARGS__)             \
    std::vector<const ::game::RTTI*> function() {                  \
        return {KAVREL_FOR_EACH(KAVREL_LIST_RECORD, __VA_ARGS__)}; \
    }
