/*
 * Unfolds nodes and templates on copies, leaving the definitions as they were. expandNodes()
 * flattens nested lists and brings each node into map form, then expandNode() goes through its
 * counters and drops the nodes whose condition fails. instantiate() works out the arguments of one
 * use of a template, substitutes them into a copy of the body and appends the node's own children.
 */
#include "pack/library/templates.h"

#include <algorithm>

#include "pack/source/arithmetic.h"

namespace pack {
namespace {

constexpr int kMostRepeats = 1000;

// A list supplies its items as they are, while a number counts from 1: 3 gives "1", "2" and "3". 0
// gives nothing, so the repeated node disappears.
std::vector<Value> valuesOf(const Value& counter) {
    if (counter.isList()) {
        return counter.items;
    }
    std::vector<Value> numbers;
    for (int64_t number = 1, count = counter.asInteger(0, kMostRepeats); number <= count; ++number) {
        numbers.push_back(Value::ofText(std::to_string(number), counter.where));
    }
    return numbers;
}

/// A condition may be a parameter that otherwise names something, such as an icon or `none`.
bool holds(const Value& condition) {
    // Parameters are substituted before this point, so a dollar sign that is still here matched
    // none of them.
    if (condition.text.find('$') != std::string::npos) {
        condition.refuse(quote(condition.text) + " names no parameter");
    }
    return !condition.is("false") && !condition.is("none") && evaluate(condition.text) != 0.0;
}

// Each level of recursion fills in one counter, so the counts multiply: counters with 3 and 4
// values give 12 nodes, the last counter changing fastest. `if` is taken only when no counter is
// left, which lets it depend on all of them.
void expandNode(Value node, std::span<const Value> counters, std::vector<Value>& nodes) {
    if (counters.empty()) {
        if (const std::optional<Value> condition = node.take("if"); !condition || holds(*condition)) {
            nodes.push_back(std::move(node));
        }
        return;
    }
    for (const Value& value : valuesOf(counters.front())) {
        Value variables;
        variables.set(counters.front().key, value);
        Value copy = node;
        substitute(copy, variables);
        expandNode(std::move(copy), counters.subspan(1), nodes);
    }
}

Value argumentsFor(const Value& parameters, Value node) {
    // `size` is short for `w` and `h`, unless the template has a parameter of that name. A list
    // with one item gives both, as its front is also its back. asSize() is called only to check
    // the value; its result is not used.
    if (const std::optional<Value> size = parameters.find("size") ? std::nullopt : node.take("size")) {
        size->asSize();
        node.set("w", size->asList().front());
        node.set("h", size->asList().back());
    }
    Value arguments;
    for (const Value& parameter : parameters.asMap()) {
        const Value* given = node.find(parameter.key);
        Value argument = given ? *given : parameter;
        if (!given) {
            // Defaults are filled in from the arguments gathered so far, so a default can refer
            // only to parameters declared before it. If the node sets `w` to 40, a later default
            // of `h` that refers to `w` becomes 40 too.
            substitute(argument, arguments);
        }
        arguments.set(parameter.key, std::move(argument));
    }
    return arguments;
}

void appendChildren(Value& body, const Value& extra) {
    const char* listName = isClip(body) ? "layers" : "children";
    Value all = Value::ofList({}, extra.where);
    // The body's own entries come first and the node's follow. A body without such a list gives a
    // null pointer here, which the loop passes over.
    for (const Value* list : {static_cast<const Value*>(body.find(listName)), &extra}) {
        if (list) {
            all.items.insert(all.items.end(), list->asList().begin(), list->asList().end());
        }
    }
    body.set(listName, std::move(all));
}

}  // namespace

bool isClip(const Value& body) {
    return body.find("layers") || body.find("frames");
}

std::vector<Value> expandNodes(const Value& list) {
    std::vector<Value> nodes;
    for (Value node : list.asList()) {
        // A parameter that holds a list of nodes may stand among other nodes.
        if (node.isList()) {
            std::ranges::move(expandNodes(node), std::back_inserter(nodes));
            continue;
        }
        if (node.isText()) {
            Value named = Value::emptyMap(node.where);
            named.set("use", std::move(node));
            node = std::move(named);
        }
        Value counters;
        // A map names its counters, one per key. Anything else is a single counter called `i`.
        // Without `repeat` there are no counters, and the node is expanded at most once.
        if (std::optional<Value> repeat = node.take("repeat"); repeat && repeat->isMap()) {
            counters = std::move(*repeat);
        } else if (repeat) {
            counters.set("i", std::move(*repeat));
        }
        expandNode(std::move(node), counters.items, nodes);
    }
    return nodes;
}

Value instantiate(const Definition& definition, const Value& node) {
    Value body = definition.body;
    // A body that is not a map is taken as the bare list of children.
    if (!body.isMap()) {
        body = Value::emptyMap(body.where);
        body.set("children", definition.body);
    }
    if (const std::optional<Value> parameters = body.take("params")) {
        substitute(body, argumentsFor(*parameters, node));
    }
    // Added after the substitution, so the template's parameters do not reach into the children
    // that the node brings along.
    if (const Value* extra = node.find("children")) {
        appendChildren(body, *extra);
    }
    return body;
}

std::vector<std::string_view> parameterKeys(const Definition& definition) {
    std::vector<std::string_view> keys;
    if (const Value* parameters = definition.body.find("params")) {
        for (const Value& parameter : parameters->asMap()) {
            keys.push_back(parameter.key);
        }
        // argumentsFor() splits `size` into these two, so a node may give it although the template
        // does not declare it.
        if (parameters->find("w") || parameters->find("h")) {
            keys.push_back("size");
        }
    }
    return keys;
}

}  // namespace pack
