// Fills a real record from what an author wrote, by walking its field list.
#pragma once

#include <set>
#include <string>

#include "kavrel/record/reflection.h"
#include "pack/config/entries.h"
#include "pack/library/sources.h"

namespace pack {

/// The languages that get a bundle.
constexpr const char* kLanguages[] = {"en", "ru"};

/// All that a record may refer to.
struct Referents {
    const Entries& entries;
    const LibrarySources& libraries;
    const std::set<std::string>& sounds;
};

class RecordFiller {
public:
    RecordFiller(const Referents& referents, std::string language)
        : _referents(referents), _language(std::move(language)) {}

    void fillRecord(game::RecordRef record, Value written) const;

private:
    void fillFields(game::RecordRef record, const Value& written) const;
    void fill(game::ValueRef target, const Value& written, std::string_view field) const;
    void fillText(game::ValueRef target, const Value& written, std::string_view field) const;
    void fillList(game::ValueRef target, Value written, std::string_view field) const;
    void fillResource(game::RecordRef record, const Value& written) const;
    uint32_t readUnsigned(const Value& written, std::string_view field) const;
    const Entry& entryOfClass(const Value& name, std::string_view className) const;

    const Referents& _referents;
    std::string _language;
};

}  // namespace pack
