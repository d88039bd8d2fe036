/*
 * Turns rows of characters into a board configuration for tests. The constructor loads the shared
 * records, fills the legend from the symbol table and sets the end condition; the chained methods
 * then change legend entries, generators and goals in place. Compositions of a kind with a power
 * go into the shared store on first use. In the other direction, symbolOf() reads a cell back
 * through the same table.
 */
#include "support/board/text_stage.h"

#include <utility>

namespace support {
namespace {

using namespace game;

constexpr std::pair<char, const char*> kSymbols[] = {
    {'R', "@chip/red"},        {'G', "@chip/green"},  {'B', "@chip/blue"},
    {'Y', "@chip/yellow"},     {'P', "@chip/purple"}, {'O', "@chip/orange"},
    {'M', "@chip/multicolor"}, {'X', "@chip/stone"},  {'#', "@chip/hole"}};

/// The id of a composition of the kind and the power.
uint32_t compose(uint32_t kindId, const std::string& power) {
    const ConfObject& kind = editBoardConfig(kindId);
    // The key is both names joined, so red with a bomb becomes "@chip/red@power/bomb". The store
    // outlives a single stage, so a composition that is already there is reused.
    const std::string name = kind.strid + power;
    if (!ConfigManager::getInstance().find<ConfComposition>(name)) {
        auto& composition = addConfig<ConfComposition>(name);
        composition.chip = kindId;
        composition.powers = {configId(power)};
    }
    return configId(name);
}

}  // namespace

TextStage::TextStage(std::vector<std::string> rows) {
    loadBoardConfig();
    width = rows.empty() ? 0 : static_cast<uint32_t>(rows.front().size());
    map = std::move(rows);
    end_condition.moves = 10;
    end_condition.star_1 = 1'000'000'000;
    for (const auto& [symbol, name] : kSymbols) {
        with(symbol, {name});
    }
    entry('.');
    entry('?').stacks.emplace_back().random.emplace_back().random = chipIds();
}

ConfLegend& TextStage::entry(char symbol) {
    for (ConfLegend& known : legend) {
        if (known.symbol.front() == symbol) {
            return known;
        }
    }
    ConfLegend& added = legend.emplace_back();
    added.symbol = std::string(1, symbol);
    return added;
}

TextStage& TextStage::with(char symbol, const std::vector<std::string>& stack) {
    ConfStackVariation variation;
    for (const std::string& name : stack) {
        if (name.starts_with("@power/")) {
            // A power replaces the last entry with its composition, so a kind has to come first,
            // as back() needs an element. A second power builds on the first composition.
            variation.stack.back() = compose(variation.stack.back(), name);
        } else {
            variation.stack.push_back(configId(name));
        }
    }
    // Earlier stacks of the symbol are replaced, while its portal settings stay.
    entry(symbol).stacks = {variation};
    return *this;
}

TextStage& TextStage::portal(char entrance, char exit) {
    entry(entrance).portal.is_entrance = 1;
    // Both ends share the entrance's character code as uid, so a portal from '1' to '2' gets 49 on
    // each.
    entry(entrance).portal.uid = static_cast<uint32_t>(entrance);
    entry(exit).portal.uid = static_cast<uint32_t>(entrance);
    return *this;
}

TextStage& TextStage::refilled() {
    default_generator_places.assign(width, 1);
    default_generator.spawns = {spawnRule()};
    return *this;
}

TextStage& TextStage::goal(std::string_view kind, uint32_t count) {
    ConfDestroyObjects& added = end_condition.destroy_objects.emplace_back();
    added.objects = {configId(kind)};
    added.count = count;
    return *this;
}

ConfSpawn spawnRule(std::vector<uint32_t> kinds) {
    ConfSpawn rule;
    rule.objects = std::move(kinds);
    rule.probability = 100;
    rule.probability_in_absence_on_stage = 100;
    return rule;
}

char symbolOf(const CellData& cell) {
    // The first object in stack order that has a symbol decides, whatever lies after it.
    for (const ObjectData* object : cell.getStack()) {
        for (const auto& [symbol, name] : kSymbols) {
            if (object->getKindId() == configId(name)) {
                return symbol;
            }
        }
    }
    return cell.isEmpty() ? '.' : 'o';
}

}  // namespace support
