/*
 * Builds the finished configuration entries from YAML files and from values given by the program.
 * First the written values are gathered by full name; then each one that is not a template is
 * resolved through its templates and parents, gets its variables filled in, and receives its class
 * and id. Gathering must be over before resolving starts, since an entry may refer to any other.
 * Resolving works on copies and leaves the written values as they were.
 */
#include "pack/config/entries.h"

#include <algorithm>

#include "records/meta_factory.h"
#include "resources/config_manager.h"

namespace pack {
namespace {

bool isTemplateName(std::string_view name) {
    return name.starts_with('.');
}

// Entries may be written without their mark: "shop/gold" becomes "@shop/gold", while ".price" and
// "@shop/gold" stay as they are.
std::string fullName(const std::string& name) {
    return isTemplateName(name) || name.starts_with('@') ? name : "@" + name;
}

Value joined(const Value& first, const Value& second) {
    Value list = Value::ofList({first.asList().begin(), first.asList().end()}, second.where);
    list.items.insert(list.items.end(), second.asList().begin(), second.asList().end());
    return list;
}

/// What is appended to a field that `base` lacks keeps its plus sign, since an enclosing record may yet supply it.
void mergeInto(Value& base, const Value& changes) {
    for (const Value& change : changes.asMap()) {
        const std::string field(fieldOfKey(change.key));
        const bool appends = field != change.key;
        // The base may hold the field under either spelling, because an append that found nothing
        // to extend was stored with its plus sign.
        Value* inherited = base.find(field) ? base.find(field) : base.find(field + "+");
        if (!inherited) {
            base.set(change.key, change);
        } else if (appends) {
            // The key of the base is kept, so "goals: [1]" with "goals+: [2]" gives "goals: [1,
            // 2]", and two appends in a row remain an append.
            base.set(std::string(inherited->key), joined(*inherited, change));
        } else if (inherited->isMap() && change.isMap()) {
            // Maps are merged field by field. In all other cases a change without a plus sign
            // replaces the inherited value, lists included.
            inherited->where = change.where;
            mergeInto(*inherited, change);
        } else {
            *inherited = change;
        }
    }
}

const game::RTTI& configClass(const Value& name) {
    // The record is made just to learn its class and is gone on return; the reference handed out
    // belongs to the class.
    const std::unique_ptr<game::MetaBaseStruct> record = game::MetaFactory::createByStr(name.asText());
    if (!record || !record->is<game::ConfBase>()) {
        name.refuse(quote(name.text) + " is no class of configuration entries");
    }
    return *record->getRTTI();
}

}  // namespace

std::string_view fieldOfKey(std::string_view key) {
    // A key that is nothing but a plus sign is left alone, as no field name would remain.
    return key.size() > 1 && key.ends_with('+') ? key.substr(0, key.size() - 1) : key;
}

void applyVariables(Value& record) {
    // The variables are taken out of the record first, so that they do not end up among its
    // fields.
    if (const std::optional<Value> variables = record.take("with")) {
        // Called for its check alone: anything but a map is refused here.
        variables->asMap();
        substitute(record, *variables);
    }
}

Entries::Entries(Job& job, const Value& given) {
    std::vector<std::string> paths = listFiles(job.content + "config", ".yaml");
    for (std::string& path : paths) {
        path = job.content + "config/" + path;
    }
    for (const Value& document : job.loadAll(paths)) {
        for (const Value& written : document.items) {
            job.problems.attempt([&] { addWritten(written); });
        }
    }
    for (Value entry : given.items) {
        job.problems.attempt([&] {
            if (const auto own = _written.find(entry.key); own != _written.end()) {
                // The written entry is merged over the given one and the result takes its place,
                // so written fields override the program's.
                mergeInto(entry, own->second);
            }
            _written[entry.key] = entry;
        });
    }

    std::vector<Entry*> entries;
    for (const auto& [name, written] : _written) {
        if (!isTemplateName(name)) {
            // Templates get no entry of their own. The id is derived from the name, so renaming an
            // entry changes its id.
            entries.push_back(&(_entries[name] = {name, game::configId(name)}));
        }
    }
    // By now all entries exist and the written values no longer change. Each call fills its own
    // entry and reads the written values.
    job.forEach(entries.size(), [&](size_t index) { finish(*entries[index], _written.at(entries[index]->name)); });
    checkIds(job.problems);
}

const Entry& Entries::named(const Value& name) const {
    const auto found = _entries.find(fullName(name.asText()));
    if (found == _entries.end()) {
        name.refuse((isTemplateName(name.text) ? "no template is named " : "no entry is named ") + quote(name.text));
    }
    return found->second;
}

void Entries::addWritten(const Value& written) {
    // Names are compared in full, so "gold" and "@gold" count as a repeat.
    if (const auto [first, added] = _written.emplace(fullName(written.key), written); !added) {
        written.refuseAsRepeatOf(first->second);
    }
}

void Entries::finish(Entry& entry, const Value& written) const {
    // The entry starts on its own trail, so that extending itself is noticed at once.
    Trail trail = {&written};
    Value fields = resolve(written, trail);
    const game::RTTI& rtti = configClass(fields.require("class"));
    fields.take("class");

    applyVariables(fields);
    Value variables;
    // The part behind the last "/" or "@": "@levels/boss" gives "boss". It is substituted after
    // the variables of "with", so texts that came from those may use it too.
    variables.set("name", Value::ofText(entry.name.substr(entry.name.find_last_of("@/") + 1), written.where));
    substitute(fields, variables);

    // The id is set over whatever was written, whereas a written "strid" is kept.
    fields.set("id", Value::ofText(std::to_string(entry.id), written.where));
    fields.setDefault("strid", Value::ofText(entry.name, written.where));
    entry.fields = std::move(fields);
    // Set last, after everything that can refuse the entry; packing takes an entry with a class as
    // finished.
    entry.rtti = &rtti;
}

void Entries::checkIds(Problems& problems) const {
    std::map<uint32_t, std::string> owners;
    for (const auto& [name, entry] : _entries) {
        // Different names can yield the same id. The first owner in the order of names keeps it,
        // and each later one is reported.
        if (const auto [first, added] = owners.emplace(entry.id, name); !added) {
            problems.add(Mistake(_written.at(name).where,
                                 quote(name) + " has the same id as " + quote(first->second) + "; rename one"));
        }
    }
}

Value Entries::resolve(const Value& value, Trail& trail) const {
    Value resolved = value.isMap()          ? resolveMap(value, trail)
                     : value.isList()       ? resolveList(value, trail)
                     : namesTemplate(value) ? resolveNamed(value, trail)
                                            : value;
    // What a template resolves to carries the key of the template, but must stand under the key it
    // was used for.
    resolved.key = value.key;
    return resolved;
}

Value Entries::resolveNamed(const Value& name, Trail& trail) const {
    const auto found = _written.find(fullName(name.asText()));
    if (found == _written.end()) {
        name.refuse("no template or entry is named " + quote(name.text));
    }
    // The trail holds the values being built at the moment. If .a extends .b and .b extends .a,
    // the second visit to .a finds it there and is refused instead of going on without end.
    if (std::ranges::find(trail, &found->second) != trail.end()) {
        name.refuse(quote(name.text) + " is built on itself");
    }
    trail.push_back(&found->second);
    Value resolved = resolve(found->second, trail);
    // Removed again, so that the same template may be used several times side by side.
    trail.pop_back();
    return resolved;
}

Value Entries::resolveList(const Value& list, Trail& trail) const {
    Value resolved = Value::ofList({}, list.where);
    for (const Value& item : list.items) {
        Value element = resolve(item, trail);
        // A template that is a list is spliced in: with ".pair" as [2, 3], the list [1, .pair]
        // becomes [1, 2, 3]. A list written in place stays nested.
        if (namesTemplate(item) && element.isList()) {
            std::ranges::move(element.items, std::back_inserter(resolved.items));
        } else {
            resolved.items.push_back(std::move(element));
        }
    }
    return resolved;
}

Value Entries::resolveMap(const Value& map, Trail& trail) const {
    Value resolved = Value::emptyMap(map.where);
    // The map's own members are collected apart and merged after the parents, so they win wherever
    // "extends" stands in the map. Among several parents the later one wins.
    Value own;
    for (const Value& member : map.items) {
        if (member.key != "extends") {
            own.items.push_back(resolve(member, trail));
            continue;
        }
        for (const Value& parent : member.asList()) {
            mergeInto(resolved, resolveNamed(parent, trail));
        }
    }
    mergeInto(resolved, own);
    return resolved;
}

bool Entries::namesTemplate(const Value& value) const {
    // A text that starts with a dot but names no template is taken as plain text. A parent under
    // "extends" does not pass through here, so an unknown name is refused there.
    return value.isText() && isTemplateName(value.text) && _written.contains(value.text);
}

}  // namespace pack
