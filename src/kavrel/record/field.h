// What is known of a record's fields at run time. Code that walks records reaches them through record/reflection.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kavrel/record.h"

namespace game {

/// The enumerators of a KAVREL_ENUM.
class EnumInfo {
public:
    struct Enumerator {
        std::string_view name;
        int32_t value;
    };

    /// `list` is the source text between the enumeration's braces. Both texts outlive the object.
    EnumInfo(const char* name, std::string_view list);

    const char* name() const { return _name; }
    const std::vector<Enumerator>& enumerators() const { return _enumerators; }
    bool contains(int32_t value) const;

private:
    const char* _name;
    std::vector<Enumerator> _enumerators;
};

enum class FieldKind { I32, U32, F32, Enum, String, FixedString, Record, List, Polymorphic };

/// The type of a field or of a list's elements, with the few operations that need to know the C++ type.
struct FieldType {
    static constexpr uint32_t kUnbounded = UINT32_MAX;

    FieldKind kind;
    uint32_t capacity = kUnbounded;              ///< Bytes of a text, elements of a list.
    const EnumInfo& (*enumeration)() = nullptr;  ///< Enum.
    const RTTI& (*record)() = nullptr;           ///< Record: its class. Polymorphic: the class it must derive.
    const FieldType* element = nullptr;          ///< List.

    // Texts and lists.
    size_t (*size)(const void* value) = nullptr;
    void (*resize)(void* value, size_t size) = nullptr;
    void* (*at)(void* value, size_t index) = nullptr;  ///< The address of a list's element or of a text's byte.

    // Polymorphic values.
    MetaBaseStruct* (*get)(const void* value) = nullptr;
    void (*adopt)(void* value, MetaBaseStruct* record) = nullptr;
    DataError (*read)(void* value, GameReader& reader) = nullptr;
};

struct Field {
    std::string name;
    const FieldType* type;
    size_t offset;  ///< From the record's address. Records inherit singly, so it holds in derived classes too.
    bool optional;

    // How the log names the failures of a list.
    std::string elementStem = name;  ///< The names of its elements are made from this.
    bool overflowNamesList = false;  ///< Too many elements are logged under the list's name instead of theirs.
};

}  // namespace game
