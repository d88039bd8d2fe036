// Parsing JSON text, and owning the tree that results.
#pragma once

#include <memory>

struct cJSON;

namespace game {

/// The caller owns the tree. Text that does not parse is logged and gives null.
cJSON* json_parse(const char* text);

struct JsonDeleter {
    void operator()(const cJSON* tree) const;
};

using cJSON_Guard = std::unique_ptr<const cJSON, JsonDeleter>;

}  // namespace game
