/*
 * Turns a YAML file into a tree of Values, each carrying the place in the source that a complaint
 * about it should name. loadYaml parses the text, and convert then calls itself through
 * convertList and convertMap until it reaches scalars. Errors of the parser and of the conversion
 * both leave as a Mistake with a line.
 */
#include <yaml-cpp/yaml.h>

#include "pack/source/disk.h"
#include "pack/source/value.h"

namespace pack {
namespace {

Value convert(const YAML::Node& node, const Location& where);

Location locate(const YAML::Node& node, const Location& file) {
    // yaml-cpp counts lines from 0, and people from 1.
    return file.atLine(node.Mark().line + 1);
}

Value convertList(const YAML::Node& node, const Location& where) {
    Value list = Value::ofList({}, where);
    for (const YAML::Node& item : node) {
        // A missing item is reported at the place of the list.
        list.items.push_back(convert(item, item.IsNull() ? where : locate(item, where)));
    }
    return list;
}

Value convertMap(const YAML::Node& node, const Location& where) {
    Value map = Value::emptyMap(where);
    for (const auto& member : node) {
        const Location keyPlace = locate(member.first, where);
        if (!member.first.IsScalar()) {
            throw Mistake(keyPlace, "a key must be a plain text; this one may need quotes");
        }
        const std::string& key = member.first.Scalar();
        // Iterating a node yields repeated keys too, so they are caught here before set is called.
        if (map.find(key)) {
            throw Mistake(keyPlace, quote(key) + " is given twice");
        }
        map.set(key, convert(member.second, keyPlace));
    }
    return map;
}

Value convert(const YAML::Node& node, const Location& where) {
    if (node.IsNull()) {
        throw Mistake(where, "a value is missing; a text with a comma or a leading # needs quotes");
    }
    if (node.IsScalar()) {
        return Value::ofText(node.Scalar(), where);
    }
    return node.IsSequence() ? convertList(node, where) : convertMap(node, where);
}

}  // namespace

Value loadYaml(const std::string& path) {
    const Location file(path);
    try {
        const YAML::Node root = YAML::Load(readSource(path));
        // An empty file is an empty map, while a null deeper down is a mistake.
        Value document = root.IsNull() ? Value::emptyMap(file) : convert(root, file);
        document.asMap();
        return document;
    } catch (const YAML::Exception& error) {
        throw Mistake(file.atLine(error.mark.line + 1), error.msg);
    }
}

}  // namespace pack
