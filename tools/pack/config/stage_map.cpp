/*
 * Turns a drawn board into a list of rows and a list of legend entries. The rows are read first,
 * because they decide which symbols the legend must keep and how wide the stage is. New values
 * carry the location of the text they came from, so later refusals still point at the author's
 * line.
 */
#include "pack/config/stage_map.h"

#include <set>
#include <sstream>

namespace pack {
namespace {

/// Without their blanks.
std::vector<Value> readRows(const Value& map) {
    // Joins the rows of all blocks, top to bottom. Spaces are dropped, so "a b c" has three cells,
    // and a row left empty is skipped, though its line still counts towards the location. On
    // return there is at least one row and all have the same size, which expandStageMap relies on.
    std::vector<Value> rows;
    for (const Value& block : map.asList()) {
        std::istringstream lines(block.asText());
        // The lines of a block start beneath its key.
        Location where = block.where.atLine(block.where.line + (block.text.ends_with('\n') ? 1 : 0));
        for (std::string row; std::getline(lines, row); ++where.line) {
            std::erase(row, ' ');
            if (!row.empty()) {
                rows.push_back(Value::ofText(row, where));
            }
        }
    }
    if (rows.empty()) {
        map.refuse("the map is empty");
    }
    for (const Value& row : rows) {
        if (row.text.size() != rows.front().text.size()) {
            row.refuse("this row has " + std::to_string(row.text.size()) + " cells, the first has " +
                       std::to_string(rows.front().text.size()));
        }
    }
    return rows;
}

/// Adds a symbol and its ancestors.
void markUsed(const Value& mention, const Value& legend, std::set<std::string>& used) {
    // Follows `parent` from the mentioned symbol upwards. The chain is kept apart from `used`
    // because meeting a symbol again is a loop only within one walk; a symbol drawn in many cells
    // is normal.
    std::set<std::string> chain;
    for (const Value* symbol = &mention; symbol;) {
        const Value* entry = legend.find(symbol->asText());
        if (!entry) {
            symbol->refuse(quote(symbol->text) + " is not in the legend");
        }
        if (!chain.insert(symbol->text).second) {
            entry->refuse("the legend's " + quote(symbol->text) + " is its own ancestor");
        }
        symbol = entry->find("parent");
    }
    used.merge(chain);
}

Value usedLegend(const Value& legend, const std::vector<Value>& rows) {
    // Rows are measured and read byte by byte, so a symbol of several bytes could never match a
    // cell.
    for (const Value& entry : legend.asMap()) {
        if (entry.key.size() != 1) {
            entry.refuse("a legend's symbol is one ASCII character, not " + quote(entry.key));
        }
    }
    std::set<std::string> used;
    for (const Value& row : rows) {
        for (const char symbol : row.text) {
            markUsed(Value::ofText({symbol}, row.where), legend, used);
        }
    }
    // Entries that no cell or ancestor chain needs are left out, and the rest come in the order of
    // their symbols. An entry that is not a map is short for its `stack`.
    Value list = Value::ofList({}, legend.where);
    for (const std::string& symbol : used) {
        const Value& written = legend.require(symbol);
        Value& entry = list.items.emplace_back(written.isMap() ? written : Value::emptyMap(written.where));
        if (!written.isMap()) {
            entry.set("stack", written);
        }
        entry.set("symbol", Value::ofText(symbol, written.where));
    }
    return list;
}

}  // namespace

void expandStageMap(Value& stage) {
    if (!stage.isMap()) {
        return;
    }
    // Copied, because `map` is replaced further down.
    const Location where = stage.require("map").where;
    std::vector<Value> rows = readRows(stage.require("map"));
    const size_t width = rows.front().text.size();
    if (const Value* given = stage.find("width"); given && given->asNumber() != static_cast<double>(width)) {
        given->refuse("the map is " + std::to_string(width) + " cells wide");
    }
    // Must come before the rows are moved into `map`. A width given by the author is only compared
    // with the drawing, then written anew.
    stage.set("legend", usedLegend(stage.require("legend"), rows));
    stage.set("map", Value::ofList(std::move(rows), where));
    stage.set("width", Value::ofText(std::to_string(width), where));
    // One "1" for each column: a map three cells wide gets three.
    stage.setDefault("default_generator_places", Value::ofList(std::vector(width, Value::ofText("1", where)), where));
}

}  // namespace pack
