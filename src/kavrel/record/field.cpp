/*
 * Builds the run-time descriptions of enumerations and records from the source text that the
 * macros quote. EnumInfo splits an enumerator list into names and values, and FieldCollector pairs
 * a list of member names with the members of a sample record. Both cut their text with takeItem(),
 * which returns views into it rather than copies.
 */
#include "kavrel/record/field.h"

#include <algorithm>
#include <cstdlib>

#include "kavrel/record/family.h"

namespace game {
namespace {

std::string_view trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

/// Takes from `list` what stands before the next separator, and the separator.
std::string_view takeItem(std::string_view& list, char separator) {
    const std::string_view item = list.substr(0, list.find(separator));
    // The last item has no separator after it, so the length is capped: " B" has 2 characters
    // left, not 3.
    list.remove_prefix(std::min(item.size() + 1, list.size()));
    return trimmed(item);
}

int32_t parseLiteral(const std::string& literal) {
    char* end = nullptr;
    // Base 0 also accepts hexadecimal, so "0x10" gives 16.
    const long value = std::strtol(literal.c_str(), &end, 0);
    KAVREL_ASSERT_EX(*end == '\0', "An enumerator's value must be a plain integer, not '%s'", literal.c_str());
    return static_cast<int32_t>(value);
}

}  // namespace

EnumInfo::EnumInfo(const char* name, std::string_view list) : _name(name) {
    // Counts on from the last explicit value, as C++ does: "A = 5, B, C = 9" gives 5, 6 and 9.
    for (int64_t value = 0; !list.empty(); ++value) {
        std::string_view definition = takeItem(list, ',');
        const std::string_view enumerator = takeItem(definition, '=');
        if (!definition.empty()) value = parseLiteral(std::string(definition));
        _enumerators.push_back({enumerator, static_cast<int32_t>(value)});
    }
}

bool EnumInfo::contains(int32_t value) const {
    return std::ranges::find(_enumerators, value, &Enumerator::value) != _enumerators.end();
}

Field& detail::fieldNamed(std::vector<Field>& fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name, &Field::name);
    KAVREL_ASSERT(found != fields.end());
    return *found;
}

detail::FieldCollector::FieldCollector(const RTTI* parent, const void* sample) : _sample(sample) {
    // Inherited fields go first and keep their offsets and optional flags.
    if (parent) _fields = parent->fields;
}

void detail::FieldCollector::add(std::string_view names, std::initializer_list<Member> members) {
    bool optional = false;
    for (const Member& member : members) {
        // Taken even for the mark, which has a name in the list too; otherwise later names would
        // shift by one member.
        const std::string_view name = takeItem(names, ',');
        if (!member.type) {
            optional = true;
            continue;
        }
        const size_t offset = static_cast<const char*>(member.address) - static_cast<const char*>(_sample);
        _fields.push_back({std::string(name), member.type, offset, optional});
    }
}

}  // namespace game
