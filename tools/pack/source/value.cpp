/*
 * Turns loosely typed YAML values into numbers, flags, colours and maps, and edits the members of
 * maps. Numbers pass through evaluate, so a sum may stand wherever a number may. The narrower
 * readers build on the wider ones, as asSize does on asPair, asFloat and asNumber. A value of the
 * wrong form ends in a Mistake at the place where it was written.
 */
#include "pack/source/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "pack/source/arithmetic.h"

namespace pack {
namespace {

[[noreturn]] void refuseForm(const Value& value, const std::string& wanted) {
    const std::string found = value.isText() ? quote(value.text) : value.isList() ? "a list" : "a map";
    // Gives "'width' takes a number, not 'wide'" for a member of a map, and "expected a number,
    // not a list" for a value without a key.
    value.refuse((value.key.empty() ? "expected " : quote(value.key) + " takes ") + wanted + ", not " + found);
}

}  // namespace

Value Value::ofText(std::string text, const Location& where) {
    return {.kind = Kind::Text, .where = where, .text = std::move(text)};
}

Value Value::ofList(std::vector<Value> items, const Location& where) {
    return {.kind = Kind::List, .where = where, .items = std::move(items)};
}

Value Value::emptyMap(const Location& where) {
    return {.kind = Kind::Map, .where = where};
}

const std::string& Value::asText() const {
    if (!isText()) {
        refuseForm(*this, "a text");
    }
    return text;
}

double Value::asNumber() const {
    const std::optional<double> number = isText() ? evaluate(text) : std::nullopt;
    if (!number) {
        refuseForm(*this, "a number");
    }
    return *number;
}

float Value::asFloat() const {
    const double number = asNumber();
    // Must precede the cast, since converting a double beyond the range of float is undefined.
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        refuseForm(*this, "a number that fits in a float");
    }
    return static_cast<float>(number);
}

int64_t Value::asInteger(int64_t lowest, int64_t highest) const {
    const double number = asNumber();
    // The result of a sum counts, not its spelling: "6/2" passes as 3, while "7/2" is refused.
    if (number != std::floor(number) || number < static_cast<double>(lowest) || number > static_cast<double>(highest)) {
        refuseForm(*this, "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest));
    }
    return static_cast<int64_t>(number);
}

bool Value::asFlag() const {
    // "none" counts as false. Other texts must be numbers, where zero is false, so "2-2" is false
    // and "3" is true.
    if (isTruthWord()) {
        return is("true");
    }
    // Tested before asNumber, whose own refusal would ask for a number instead of true or false.
    if (!isText() || !evaluate(text)) {
        refuseForm(*this, "true or false");
    }
    return asNumber() != 0;
}

runtime::Vec2 Value::asPair() const {
    if (isText()) {
        return {asFloat(), asFloat()};
    }
    if (!isList() || items.size() != 2) {
        refuseForm(*this, "two numbers");
    }
    return {items[0].asFloat(), items[1].asFloat()};
}

runtime::Vec2 Value::asSize() const {
    const runtime::Vec2 size = asPair();
    if (size.x <= 0 || size.y <= 0) {
        refuse("a width and a height must be above 0");
    }
    return size;
}

runtime::Rgba Value::asColor() const {
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    // Lists and maps hold no text, so they fail this test too and need no check of their own.
    const bool shaped = text.starts_with('#') && (hasAlpha || text.size() == std::string_view("#rrggbb").size());
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    if (!shaped || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        refuseForm(*this, R"(a colour in quotes, "#rrggbb" or "#rrggbbaa")");
    }
    // Six digits get a full alpha appended: "#336699" becomes 0x336699FF, and both forms then
    // unpack alike.
    bits = hasAlpha ? bits : bits << 8 | 0xFF;
    return {static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 8),
            static_cast<uint8_t>(bits)};
}

std::span<const Value> Value::asList() const {
    // The span points into this value, which must outlive it and stay unchanged meanwhile.
    return isList() ? std::span(items) : std::span(this, 1);
}

const std::vector<Value>& Value::asMap() const {
    if (!isMap()) {
        refuseForm(*this, "a map");
    }
    return items;
}

const Value* Value::find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Value::key);
    return isMap() && found != items.end() ? &*found : nullptr;
}

Value* Value::find(std::string_view name) {
    return const_cast<Value*>(std::as_const(*this).find(name));
}

const Value& Value::require(std::string_view name) const {
    // Called for its refusal alone; find would return null for a text or list and blame a missing
    // key.
    asMap();
    const Value* member = find(name);
    if (!member) {
        refuse(quote(name) + " is missing");
    }
    return *member;
}

Value& Value::set(std::string_view name, Value value) {
    asMap();
    value.key = name;
    Value* member = find(name);
    // A known key is replaced where it stands, so the order of the map holds; a new one goes last.
    // Growing the list can move the members, so references from earlier calls may dangle.
    return member ? *member = std::move(value) : items.emplace_back(std::move(value));
}

void Value::setDefault(std::string_view name, Value value) {
    if (!find(name)) {
        set(name, std::move(value));
    }
}

std::optional<Value> Value::take(std::string_view name) {
    Value* member = find(name);
    if (!member) {
        return std::nullopt;
    }
    Value taken = std::move(*member);
    // The subtraction turns the pointer into an index. Erasing shifts the later members, which
    // invalidates pointers to them.
    items.erase(items.begin() + (member - items.data()));
    return taken;
}

void Value::allowOnly(const std::vector<std::string_view>& names) const {
    for (const Value& member : asMap()) {
        if (std::ranges::find(names, member.key) == names.end()) {
            std::string known;
            for (std::string_view name : names) {
                known += (known.empty() ? "" : ", ") + std::string(name);
            }
            // Refuses through the member, so the message points at the line of the stray key and
            // not at the map.
            member.refuse("unknown key " + quote(member.key) + "; known here: " + known);
        }
    }
}

void Value::refuse(const std::string& reason) const {
    throw Mistake(where, reason);
}

void Value::refuseAsRepeatOf(const Value& first) const {
    refuse(quote(key) + " is also defined at " + first.where.str());
}

}  // namespace pack
