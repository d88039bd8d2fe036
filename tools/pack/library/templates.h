// Unfolds what authors write once: repeated and conditional nodes, and templates with parameters.
#pragma once

#include <vector>

#include "pack/library/sources.h"

namespace pack {

/// Whether the body of a definition is that of a clip rather than a layout.
bool isClip(const Value& body);

/// The nodes of a list, with `repeat` and `if` carried out.
std::vector<Value> expandNodes(const Value& list);

/// The body of a definition as a map, with the parameters that `node` gives filled in and its `children` added.
Value instantiate(const Definition& definition, const Value& node);

/// The keys by which a node sets a definition's parameters.
std::vector<std::string_view> parameterKeys(const Definition& definition);

}  // namespace pack
