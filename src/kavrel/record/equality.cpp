// Compares any two records of one class by walking its field list.
#include <algorithm>
#include <bit>

#include "kavrel/record/reflection.h"

namespace game {
namespace {

/// Within a list of fixed capacity the bytes count, which makes a difference for -0 and NaN.
enum class Floats { ByValue, ByBytes };

// Declared ahead because records and lists recurse back into it.
bool equal(ValueRef a, ValueRef b, Floats floats);

bool equalFields(RecordRef a, RecordRef b, Floats floats) {
    // Both records must be of one class, as the fields of `a` also index `b`.
    return std::ranges::all_of(a.fields(), [&](const Field& field) { return equal(a[field], b[field], floats); });
}

bool equalElements(ValueRef a, ValueRef b) {
    if (a.size() != b.size()) return false;
    // The list's own capacity decides, whatever mode surrounds it, and the choice carries into
    // records held as elements. A vector inside such a record goes back to comparing by value.
    const Floats floats = a.capacity() == FieldType::kUnbounded ? Floats::ByValue : Floats::ByBytes;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!equal(a[i], b[i], floats)) return false;
    }
    return true;
}

bool equalFloats(float a, float b, Floats floats) {
    // By value, 0 equals -0 and NaN differs from itself; by bytes, 0 and -0 differ and two NaNs
    // with the same bits are equal.
    return floats == Floats::ByValue ? a == b : std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

bool equal(ValueRef a, ValueRef b, Floats floats) {
    switch (a.kind()) {
        case FieldKind::I32: return a.i32() == b.i32();
        case FieldKind::U32: return a.u32() == b.u32();
        case FieldKind::F32: return equalFloats(a.f32(), b.f32(), floats);
        case FieldKind::Enum: return a.enumValue() == b.enumValue();
        case FieldKind::String:
        case FieldKind::FixedString: return a.text() == b.text();
        case FieldKind::Record: return equalFields(a.record(), b.record(), floats);
        case FieldKind::List: return equalElements(a, b);
        case FieldKind::Polymorphic: return a.polymorphic() == b.polymorphic();
    }
    return false;
}

}  // namespace

bool detail::recordsEqual(const RTTI& rtti, const void* a, const void* b) {
    // The casts only satisfy RecordRef, which takes a mutable pointer; the comparison writes
    // nothing.
    return equalFields({rtti, const_cast<void*>(a)}, {rtti, const_cast<void*>(b)}, Floats::ByValue);
}

}  // namespace game
