/*
 * Walks a record field by field and derives each number and text from one running counter. The two
 * fill overloads call each other: a record passes on its fields, and a field that holds a record
 * or a list leads back down to single values.
 */
#include "support/records/record_filler.h"

#include <string>

namespace support {

using game::FieldKind;

void RecordFiller::fill(game::RecordRef record) {
    for (const game::Field& field : record.fields()) fill(record[field]);
}

void RecordFiller::fill(game::ValueRef value) {
    // Records and lists use up a number too, so there are gaps in the sequence, but no repeats.
    const int32_t number = _next++;
    switch (value.kind()) {
        case FieldKind::I32: value.i32() = -number; break;
        // Counts down from the top of the range: number 1 gives 4294967294, which a signed field
        // could not hold.
        case FieldKind::U32: value.u32() = UINT32_MAX - number; break;
        case FieldKind::F32: value.f32() = static_cast<float>(number) / 7; break;
        case FieldKind::Enum: value.setEnumValue(value.enumeration().enumerators().back().value); break;
        case FieldKind::String:
        case FieldKind::FixedString: value.setText("ж" + std::to_string(number)); break;
        case FieldKind::Record: fill(value.record()); break;
        case FieldKind::List: fillList(value); break;
        case FieldKind::Polymorphic:
            // The value must own an object before its fields can be filled.
            value.setPolymorphic(std::unique_ptr<game::MetaBaseStruct>(value.type().record().create()));
            fill(game::RecordRef(*value.polymorphic()));
            break;
    }
}

// Some records hold lists of their own class, so deeper lists get shorter.
void RecordFiller::fillList(game::ValueRef list) {
    // The outermost list gets two elements, the next two levels one each, and the fourth none. An
    // empty list fills nothing, so the recursion ends there and the index stays within the table.
    constexpr size_t kSizeAtDepth[] = {2, 1, 1, 0};
    list.resize(kSizeAtDepth[_listDepth++]);
    for (size_t i = 0; i < list.size(); ++i) fill(list[i]);
    --_listDepth;
}

}  // namespace support
