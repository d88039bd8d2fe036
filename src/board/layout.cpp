/*
 * Turns a stage's text map and legend into lists of what the cells hold. fill_legend_map() comes
 * first, because map2vector() needs its symbols to cut the rows and withAncestors() needs its
 * entries to merge a symbol with its parents. The results hold pointers into the grid record, so
 * that record must stay alive and unmoved while they are in use.
 */
#include "board/layout.h"

#include <algorithm>
#include <utility>

#include "board/board_random.h"
#include "board/kinds.h"
#include "board/lists.h"

namespace game {
namespace {

template <class Pointer, class Record>
void appendAddresses(std::vector<Pointer>& pointers, const std::vector<Record>& records) {
    for (const Record& record : records) {
        pointers.push_back(&record);
    }
}

template <class T>
void append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Generators are exempt even when physical, so one can share a layer with a physical object.
bool fillsItsLayer(const ConfObject& kind) {
    return kind.physical && !kind.isExactly<ConfGenerator>();
}

/// The entry, its parent, and so on, until a parent is missing or has been met before.
std::vector<const Legend*> lineage(const std::string& symbol, const LegendMap& legend) {
    std::vector<const Legend*> entries;
    auto found = legend.find(symbol);
    // Stops a ring of parents: with A the parent of B and B the parent of A, starting at A gives
    // A, B and ends. Comparing addresses works because the map is not changed during the walk.
    while (found != legend.end() && !contains(entries, &found->second)) {
        const Legend& entry = found->second;
        entries.push_back(&entry);
        found = entry.parent.empty() ? legend.end() : legend.find(entry.parent);
    }
    return entries;
}

}  // namespace

// Rows need not match the grid's lines, as only the total counts: "abc" and "d e f" hold 6 bytes,
// which at width 3 makes a height of 2. A remainder is dropped.
uint32_t layoutHeight(const ConfGrid& grid) {
    size_t bytes = 0;
    for (const std::string& row : grid.map) {
        bytes += row.size() - std::ranges::count(row, ' ');
    }
    return static_cast<uint32_t>(bytes / grid.width);
}

const ConfStackVariation& chose_random_variation(const std::vector<ConfStackVariation>& variations,
                                                 RandomSequence& random) {
    return random.pick(variations);
}

LegendMap fill_legend_map(const ConfGrid& grid, RandomSequence& random) {
    LegendMap legend;
    for (const ConfLegend& record : grid.legend) {
        Legend entry{.symbol = record.symbol, .parent = record.parent, .portal = &record.portal};
        appendAddresses(entry.objects, record.generators);
        appendAddresses(entry.transforms, record.transform);
        if (!record.stacks.empty()) {
            // Drawn once per legend entry, not per cell, so cells with the same symbol share one
            // variation. The draws follow the legend's order, so reordering entries changes what a
            // given seed produces.
            const ConfStackVariation& variation = chose_random_variation(record.stacks, random);
            append(entry.objects, findKinds(variation.stack));
            appendAddresses(entry.randoms, variation.random);
        }
        // A later record with the same symbol replaces the earlier one.
        legend[record.symbol] = std::move(entry);
    }
    return legend;
}

std::vector<std::string> map2vector(const std::vector<std::string>& rows, const LegendMap& legend) {
    std::vector<std::string> tokens;
    std::string pending;
    for (const std::string& row : rows) {
        for (char byte : row) {
            if (byte != ' ') {
                pending += byte;
            }
            // The shortest symbol wins: if both "a" and "ab" are symbols, the text "ab" yields "a"
            // and leaves "b" pending. No symbol should therefore begin with another. Text still
            // pending after the last row yields no token.
            if (!pending.empty() && (byte == ' ' || legend.contains(pending))) {
                tokens.push_back(std::exchange(pending, {}));
            }
        }
    }
    return tokens;
}

// The first comer keeps the layer, so the order of calls decides which of two rivals stays. Kinds
// that do not fill their layer are appended regardless.
void check_and_add_object_to_stack(std::vector<const ConfObject*>& stack, const ConfObject* kind) {
    const auto isRival = [kind](const ConfObject* other) {
        return fillsItsLayer(*other) && other->layer == kind->layer;
    };
    if (!fillsItsLayer(*kind) || std::ranges::none_of(stack, isRival)) {
        stack.push_back(kind);
    }
}

Legend withAncestors(const std::string& symbol, const LegendMap& legend) {
    Legend contents{.symbol = symbol};
    // The nearest entry comes first, so a symbol's own physical object displaces an ancestor's on
    // the same layer. Randoms and transforms simply add up.
    for (const Legend* entry : lineage(symbol, legend)) {
        for (const ConfObject* kind : entry->objects) {
            check_and_add_object_to_stack(contents.objects, kind);
        }
        append(contents.randoms, entry->randoms);
        append(contents.transforms, entry->transforms);
        if (!contents.portal && entry->portal->uid != 0) {
            contents.portal = entry->portal;
        }
    }
    return contents;
}

}  // namespace game
