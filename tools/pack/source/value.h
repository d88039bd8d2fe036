// A piece of a YAML file that remembers where it was written, also after templates have moved it elsewhere.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pack/source/problems.h"
#include "runtime/color.h"
#include "runtime/geometry.h"

namespace pack {

/// The `as...` readers throw a Mistake when the value is of another form.
struct Value {
    enum class Kind { Text, List, Map };

    static Value ofText(std::string text, const Location& where);
    static Value ofList(std::vector<Value> items, const Location& where);
    static Value emptyMap(const Location& where);

    bool isText() const { return kind == Kind::Text; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }
    bool is(std::string_view word) const { return isText() && text == word; }
    bool isTruthWord() const { return is("true") || is("false") || is("none"); }

    const std::string& asText() const;
    double asNumber() const;
    float asFloat() const;
    int64_t asInteger(int64_t lowest, int64_t highest) const;
    bool asFlag() const;
    /// [x, y], or one number for both.
    runtime::Vec2 asPair() const;
    /// [width, height], both above 0.
    runtime::Vec2 asSize() const;
    runtime::Rgba asColor() const;
    /// Anything but a list counts as a list of one.
    std::span<const Value> asList() const;
    const std::vector<Value>& asMap() const;

    /// The member of a map under a key; null if there is none, or if this is no map.
    const Value* find(std::string_view name) const;
    Value* find(std::string_view name);
    const Value& require(std::string_view name) const;
    Value& set(std::string_view name, Value value);
    void setDefault(std::string_view name, Value value);
    std::optional<Value> take(std::string_view name);
    /// Refuses a map with any other key.
    void allowOnly(const std::vector<std::string_view>& names) const;

    [[noreturn]] void refuse(const std::string& reason) const;
    /// For a member whose key `first` has already defined.
    [[noreturn]] void refuseAsRepeatOf(const Value& first) const;

    Kind kind = Kind::Map;
    Location where;
    std::string key;           ///< Set for a member of a map.
    std::string text;          ///< Of a text.
    std::vector<Value> items;  ///< Of a list or a map, in the order written.
};

/// The map that a YAML file holds.
Value loadYaml(const std::string& path);

/// Replaces `$name` and `$(name)` by the members of `variables`, in texts and keys. A text that is nothing but a
/// variable becomes that variable's value, whatever its form. Unknown variables stay, for an enclosing scope to fill.
void substitute(Value& value, const Value& variables);

}  // namespace pack
