/*
 * Turns written values into a record in place, led by the record's reflected fields. fillRecord
 * first brings the written form down to plain field names, then fillFields finds the target of
 * each member and fill converts it by kind, coming back to fillRecord and fillList for nested
 * content. Names of entries, symbols and sounds are looked up in the shared referents, which must
 * outlive the filler. A refusal does not return, so the code after one may count on the condition
 * it tested, and a refused record can be left half filled.
 */
#include "pack/config/record_filler.h"

#include <algorithm>
#include <cctype>

#include "pack/config/checks.h"
#include "pack/config/shorthands.h"
#include "pack/source/arithmetic.h"
#include "records/base/resource_ref.h"

namespace pack {
namespace {

using game::FieldKind;

/// "StopAtEnd" and "stop_at_end" come out the same.
std::string plainSpelling(std::string_view name) {
    // Letters are taken as unsigned char because isalnum and tolower are undefined for negative
    // values, which a plain char may hold for non-ASCII bytes.
    std::string plain;
    for (const unsigned char letter : name) {
        if (std::isalnum(letter)) {
            plain += static_cast<char>(std::tolower(letter));
        }
    }
    return plain;
}

std::string listEnumerators(const game::EnumInfo& enumeration) {
    std::string names;
    for (const auto& enumerator : enumeration.enumerators()) {
        names += (names.empty() ? "" : ", ") + std::string(enumerator.name);
    }
    return names;
}

// Text that evaluates as arithmetic is compared with the enumerators' values, other text with
// their names. A number must therefore belong to an enumerator too: 2.5 is compared as a double
// and matches none.
int32_t readEnumerator(const game::EnumInfo& enumeration, const Value& written) {
    const std::optional<double> number = evaluate(written.asText());
    for (const auto& [name, value] : enumeration.enumerators()) {
        if (number ? *number == value : plainSpelling(name) == plainSpelling(written.text)) {
            return value;
        }
    }
    written.refuse(quote(written.text) + " is none of " + listEnumerators(enumeration));
}

/// Some enumerations lack the 0 that a record starts with, and the game would refuse the record.
void checkEnumerations(game::RecordRef record, const Value& written) {
    // Runs on the filled record, so it also sees fields that nobody wrote. It goes down into
    // nested records because one left out of the written form never passes through fillRecord.
    // Records in lists need no visit here, as fillList has sent each of them through fillRecord.
    for (const game::Field& field : record.fields()) {
        const game::ValueRef value = record[field];
        if (value.kind() == FieldKind::Record) {
            checkEnumerations(value.record(), written);
        } else if (value.kind() == FieldKind::Enum && !value.enumeration().contains(value.enumValue())) {
            written.refuse(quote(field.name) + " of " + record.rtti().name + " must be given: one of " +
                           listEnumerators(value.enumeration()));
        }
    }
}

// Pairs the first item with the first field and so on. Two items for a class of four fields name
// the first two and leave the others as they are; a fifth item would have no field and is refused.
Value nameByPosition(const Value& list, const game::RTTI& rtti) {
    if (list.items.size() > rtti.fields.size()) {
        list.refuse(std::string(rtti.name) + " has only " + std::to_string(rtti.fields.size()) + " fields");
    }
    Value named = Value::emptyMap(list.where);
    for (size_t index = 0; index < list.items.size(); ++index) {
        named.set(rtti.fields[index].name, list.items[index]);
    }
    return named;
}

// Counts the class itself as well as its ancestors. A null class belongs to nothing.
bool isOfClass(const game::RTTI* rtti, std::string_view className) {
    while (rtti && rtti->name != className) {
        rtti = rtti->parent;
    }
    return rtti != nullptr;
}

}  // namespace

// Takes its own copy of the written value, since the steps below rewrite it. Resource references
// leave early because they are written as a symbol path, not as fields. Text given for a ConfBase
// class names an entry, whose finished fields are then filled in as if written here.
void RecordFiller::fillRecord(game::RecordRef record, Value written) const {
    if (record.as<game::ResourceRef>()) {
        fillResource(record, written);
        return;
    }
    if (written.isText() && isOfClass(&record.rtti(), "ConfBase")) {
        written = entryOfClass(written, record.rtti().name).fields;
    }
    // A record that extends an entry inherits its class too.
    written.take("class");
    // The order matters: variables are carried out before the shorthands look at the keys, and the
    // shorthands may change a value's kind. A colour, for example, is text until expandShorthands
    // makes it a list, which nameByPosition can then match to fields.
    applyVariables(written);
    expandShorthands(record.rtti(), written);
    fillFields(record, written.isList() ? nameByPosition(written, record.rtti()) : written);
    checkEnumerations(record, written);
    checkRecord(record, written);
}

// Fields that are not mentioned keep what the record already held. The lookup uses the key without
// its plus sign, so "items+" reaches the field "items".
void RecordFiller::fillFields(game::RecordRef record, const Value& written) const {
    for (const Value& member : written.asMap()) {
        const std::string_view field = fieldOfKey(member.key);
        const std::optional<game::ValueRef> target = record.find(field);
        if (!target) {
            member.refuse(std::string(record.rtti().name) + " has no field " + quote(field));
        }
        fill(*target, member, field);
    }
}

// `field` is the name that decides how text and unsigned numbers are read, so it is passed along
// even where the target is an element of a list. A truth word in an integer field becomes 1 or 0.
void RecordFiller::fill(game::ValueRef target, const Value& written, std::string_view field) const {
    switch (target.kind()) {
        case FieldKind::I32:
            target.i32() = written.isTruthWord() ? written.asFlag()
                                                 : static_cast<int32_t>(written.asInteger(INT32_MIN, INT32_MAX));
            break;
        case FieldKind::U32: target.u32() = readUnsigned(written, field); break;
        case FieldKind::F32: target.f32() = written.asFloat(); break;
        case FieldKind::Enum: target.setEnumValue(readEnumerator(target.enumeration(), written)); break;
        case FieldKind::String:
        case FieldKind::FixedString: fillText(target, written, field); break;
        case FieldKind::Record: fillRecord(target.record(), written); break;
        case FieldKind::List: fillList(target, written, field); break;
        case FieldKind::Polymorphic: written.refuse(quote(field) + " cannot be written as content");
    }
}

// Text may be given once for all languages or as a map by language, from which this filler's own
// language is taken. The keys are checked against all the languages first, so a misspelt one is
// refused whichever language is being filled.
void RecordFiller::fillText(game::ValueRef target, const Value& written, std::string_view field) const {
    if (written.isMap()) {
        written.allowOnly({std::begin(kLanguages), std::end(kLanguages)});
    }
    const Value& text = written.isMap() ? written.require(_language) : written;
    if (!target.setText(text.asText())) {
        text.refuse(quote(field) + " holds " + std::to_string(target.capacity()) + " bytes, and this text has " +
                    std::to_string(text.text.size()));
    }
    // Empty text stands for no sound and is not looked up.
    if (isSoundField(field) && !text.text.empty() && !_referents.sounds.contains(text.text)) {
        text.refuse("there is no sound " + quote(text.text));
    }
}

// The value is a copy because a map of stocks has to become a list before asList reads it. That
// short form exists just for lists whose elements are records.
void RecordFiller::fillList(game::ValueRef target, Value written, std::string_view field) const {
    if (const game::FieldType& element = *target.type().element; element.kind == FieldKind::Record) {
        expandListShorthands(element.record(), written);
    }
    const std::span<const Value> items = written.asList();
    if (!target.resize(items.size())) {
        written.refuse(quote(field) + " holds at most " + std::to_string(target.capacity()) + " elements");
    }
    // The resize above must come first, as it makes the elements that are indexed here. Each gets
    // the list's own field name, so the names in a list of ids are resolved like a single id.
    for (size_t index = 0; index < items.size(); ++index) {
        fill(target[index], items[index], field);
    }
}

// "none" and empty text leave the record as it was. Otherwise library and symbol must both exist
// before anything is written.
void RecordFiller::fillResource(game::RecordRef record, const Value& written) const {
    if (written.is("none") || written.is("")) {
        return;
    }
    const auto [libraryName, symbol] = splitSymbolPath(written.asText());
    const auto library = _referents.libraries.all().find(libraryName);
    if (library == _referents.libraries.all().end() || !library->second.hasSymbol(symbol)) {
        written.refuse("there is no symbol " + quote(symbol) + " in a library " + quote(libraryName));
    }
    // Both names go through fillText, which refuses one that does not fit its field. The hash is
    // made from the same two names and has to change along with them.
    fillText(*record.find("lib"), Value::ofText(libraryName, written.where), "lib");
    fillText(*record.find("linkid"), Value::ofText(symbol, written.where), "linkid");
    record.as<game::ResourceRef>()->hash = game::ResourceRef::symbolId(libraryName, symbol);
}

// Reads a truth word, the name of an entry or a number, tried in that order. Text that evaluates
// as arithmetic is not a name, so "10/2" stays a number despite its slash. A plain word counts as
// a name only in a field that holds ids of a known class.
uint32_t RecordFiller::readUnsigned(const Value& written, std::string_view field) const {
    if (written.isTruthWord()) {
        return written.asFlag();
    }
    const bool isName = written.isText() && !evaluate(written.text) &&
                        (written.text.find_first_of("/@") != std::string::npos || !classOfIdField(field).empty());
    if (isName) {
        const std::string_view className = classOfIdField(field);
        // Where the field tells no class, an entry of any class derived from ConfBase will do.
        return entryOfClass(written, className.empty() ? "ConfBase" : className).id;
    }
    const auto number = static_cast<uint32_t>(written.asInteger(0, UINT32_MAX));
    // A field for ids accepts 0 but no other number, so a reference cannot bypass the check of the
    // entry's class.
    if (number != 0 && !classOfIdField(field).empty()) {
        written.refuse(quote(field) + " takes the name of an entry, not a number");
    }
    return number;
}

// An entry that was itself refused has no class. It is let through without the check, which would
// otherwise reject it and read the name of a null class.
const Entry& RecordFiller::entryOfClass(const Value& name, std::string_view className) const {
    const Entry& entry = _referents.entries.named(name);
    if (entry.rtti && !isOfClass(entry.rtti, className)) {
        name.refuse(quote(name.text) + " is a " + entry.rtti->name + ", not a " + std::string(className));
    }
    return entry;
}

}  // namespace pack
