/*
 * Rewrites short written forms in place, before the fields of a record are filled.
 * expandShorthands picks a function by the record's class name, while expandListShorthands splits
 * a map of stocks into a list whose elements are expanded later, one by one. Defaults are added
 * only where the author gave no value.
 */
#include "pack/config/shorthands.h"

#include <algorithm>
#include <map>

#include "pack/config/stage_map.h"

namespace pack {
namespace {

/// No field's name has a slash or an at sign in it.
bool isStock(const Value& member) {
    return member.key.find_first_of("/@") != std::string::npos;
}

// The test for emptiness is needed because all_of holds for no items, which would make an empty
// map pass for stocks.
bool holdsOnlyStocks(const Value& value) {
    return value.isMap() && !value.items.empty() && std::ranges::all_of(value.items, isStock);
}

// `key` may view the original's key, as in expandListShorthands, because `member` is a separate
// copy.
Value mapOf(std::string_view key, Value member) {
    Value map = Value::emptyMap(member.where);
    map.set(key, std::move(member));
    return map;
}

// Turns {"@coin": 5} into {amount: 5, proto_id: "@coin"}. The name is copied before the key is
// overwritten, and the iterator is not used after set, which may move the items. With the first
// stock renamed, any stock still found is a second one.
void expandAmount(Value& record) {
    const auto stock = std::ranges::find_if(record.items, isStock);
    if (stock == record.items.end()) {
        return;
    }
    Value name = Value::ofText(stock->key, stock->where);
    stock->key = "amount";
    record.set("proto_id", std::move(name));
    if (std::ranges::any_of(record.items, isStock)) {
        record.refuse("only one stock fits here; a reward of several lists them under 'all'");
    }
}

void expandReward(Value& record) {
    if (record.isMap()) {
        expandAmount(record);
        record.setDefault("p", Value::ofText("1", record.where));
        record.setDefault("p_max", Value::ofText("1", record.where));
    }
}

// {"@coin": 5, "@gem": 2} moves as a whole under `items`. One other key beside the stocks leaves
// the record as written.
void expandCost(Value& record) {
    if (holdsOnlyStocks(record)) {
        record = mapOf("items", record);
    }
}

void expandSpawn(Value& record) {
    if (record.isMap()) {
        // The first default has to be in place before the second reads it. A given probability of
        // 40 yields 40 for both, and none yields 100 for both.
        record.setDefault("probability", Value::ofText("100", record.where));
        record.setDefault("probability_in_absence_on_stage", record.require("probability"));
    }
}

void expandColor(Value& record) {
    if (!record.isText()) {
        return;
    }
    // The colour is read before the record is overwritten. The list holds red, green, blue and
    // alpha in the order in which they are matched to fields by position, each as a fraction such
    // as "128/255".
    const runtime::Rgba color = record.asColor();
    record = Value::ofList({}, record.where);
    for (const int channel : {color.r, color.g, color.b, color.a}) {
        record.items.push_back(Value::ofText(std::to_string(channel) + "/255", record.where));
    }
}

void expandStack(Value& record) {
    if (!record.isMap()) {
        record = mapOf("stack", record);
    }
}

// Gathers `stack` and `random` into one variation under `stacks`. An entry with neither stays as
// it is.
void expandLegend(Value& record) {
    Value variation = Value::emptyMap(record.where);
    for (const char* field : {"stack", "random"}) {
        if (std::optional<Value> member = record.take(field)) {
            variation.set(field, std::move(*member));
        }
    }
    if (variation.items.empty()) {
        return;
    }
    if (record.find("stacks")) {
        record.refuse("give either 'stacks', or 'stack' and 'random'");
    }
    record.set("stacks", std::move(variation));
}

}  // namespace

void expandShorthands(const game::RTTI& rtti, Value& record) {
    static const std::map<std::string_view, void (*)(Value&)> kExpanders = {
        {"StockAmount", expandAmount}, {"ConfReward", expandReward},       {"ConfCost", expandCost},
        {"ConfSpawn", expandSpawn},    {"ConfColor4F", expandColor},       {"ConfLegend", expandLegend},
        {"ConfGrid", expandStageMap},  {"ConfStackVariation", expandStack}};
    // The class name must match exactly, so a derived class does not get its parent's short form.
    if (const auto expander = kExpanders.find(rtti.name); expander != kExpanders.end()) {
        expander->second(record);
    }
}

void expandListShorthands(const game::RTTI& elementClass, Value& list) {
    const std::string_view name = elementClass.name;
    if ((name == "StockAmount" || name == "ConfReward") && holdsOnlyStocks(list)) {
        // {"@coin": 5, "@gem": 2} becomes [{"@coin": 5}, {"@gem": 2}]. The items stay in place and
        // in order; each is wrapped in a map that keeps its stock as the key.
        list.kind = Value::Kind::List;
        for (Value& stock : list.items) {
            stock = mapOf(stock.key, stock);
        }
    }
}

}  // namespace pack
