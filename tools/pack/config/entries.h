// The configuration entries and templates of all files, with what they inherit filled in.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kavrel/record.h"
#include "pack/job.h"

namespace pack {

struct Entry {
    std::string name;  ///< With its "@".
    uint32_t id = 0;
    const game::RTTI* rtti = nullptr;  ///< Null if the entry was refused.
    Value fields;                      ///< Without `class`, `extends` and `with`; with `id` and `strid`.
};

class Entries {
public:
    /// `given` holds entries that no file needs to write; a file that does extends them.
    Entries(Job& job, const Value& given);

    const std::map<std::string, Entry>& all() const { return _entries; }
    /// Throws a Mistake if no entry has the name.
    const Entry& named(const Value& name) const;

private:
    using Trail = std::vector<const Value*>;

    void addWritten(const Value& written);
    void finish(Entry& entry, const Value& written) const;
    void checkIds(Problems& problems) const;

    /// `trail` holds the templates being resolved, to catch one that extends itself.
    Value resolve(const Value& value, Trail& trail) const;
    Value resolveNamed(const Value& name, Trail& trail) const;
    Value resolveList(const Value& list, Trail& trail) const;
    Value resolveMap(const Value& map, Trail& trail) const;
    bool namesTemplate(const Value& value) const;

    std::map<std::string, Value> _written;
    std::map<std::string, Entry> _entries;
};

/// Carries out and removes the `with` of a record.
void applyVariables(Value& record);
/// The name of the field that a key sets or, ending in a plus sign, appends to.
std::string_view fieldOfKey(std::string_view key);

}  // namespace pack
