#include "kavrel/data/json.h"

#include <cjson/cJSON.h>

#include "kavrel/log.h"

namespace game {

cJSON* json_parse(const char* text) {
    cJSON* tree = cJSON_Parse(text);
    if (!tree) KAVREL_ERROR("Bad json: %s", text ? text : "");
    return tree;
}

void JsonDeleter::operator()(const cJSON* tree) const {
    cJSON_Delete(const_cast<cJSON*>(tree));
}

}  // namespace game
