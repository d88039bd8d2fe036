/*
 * Builds a small set of rules, powers, chips, obstacles and boosters in the config store, so that
 * board tests need no game data. The helpers stack up: addSolid() fills in the common fields,
 * addFalling() and addCarpet() change one of them, and callers adjust the record through the
 * returned reference. Records refer to each other by ids made from names, so one may name another
 * that is added later. loadBoardConfig() is the entry point and does its work once.
 */
#include "support/board/test_kinds.h"

#include "records/board/special_swaps.h"
#include "records/economy/boosters.h"

namespace support {
namespace {

using namespace game;

// Carpets, chips, chains and ice use layers 1, 2, 4 and 5, so one cell can hold one of each
// without two physical objects meeting on a layer.
constexpr auto kUnderChips = EnumObjectLayer::Layer1;
constexpr auto kChipLayer = EnumObjectLayer::Layer2;
constexpr const char* kChips[] = {"@chip/red",    "@chip/green",  "@chip/blue",
                                  "@chip/yellow", "@chip/purple", "@chip/orange"};

// Leaves disable_power unset, so powers the object already has are not switched off.
ConfObjectTransform adding(std::string_view power) {
    ConfObjectTransform transform;
    transform.add_power = {configId(power)};
    return transform;
}

ConfObjectTransform becoming(std::string_view kind) {
    ConfObjectTransform transform;
    transform.spawn = configId(kind);
    transform.disable_power = 1;
    return transform;
}

// Step and offset are equal: ray(-1, 0) sets both x and offset_x to -1.
ConfLine ray(int32_t x, int32_t y) {
    ConfLine line;
    line.x = line.offset_x = x;
    line.y = line.offset_y = y;
    return line;
}

void addPowers() {
    addConfig<ConfPower>("@power/h-line").line = {ray(-1, 0), ray(1, 0)};
    addConfig<ConfPower>("@power/v-line").line = {ray(0, 1), ray(0, -1)};
    addConfig<ConfPower>("@power/bomb").radius = 1.5f;
    addConfig<ConfPower>("@power/mega_bomb").radius = 2.5f;
    addConfig<ConfPower>("@power/multicolor").action = EnumPowerAction::HitAlike;
    addConfig<ConfPower>("@power/clear").action = EnumPowerAction::HitBoard;
    addConfig<ConfPower>("@power/commonest").action = EnumPowerAction::HitCommonest;
    addConfig<ConfPower>("@power/dirty").drop_score = 1;
    addConfig<ConfPower>("@power/virus").like_a_virus = 1;

    auto& spreadLines = addConfig<ConfPower>("@power/multicolor_line");
    spreadLines.action = EnumPowerAction::TransformAlike;
    spreadLines.transform_random = {adding("@power/h-line"), adding("@power/v-line")};
    // Applies to both alternatives, so whichever is picked, the object also destroys itself.
    for (ConfObjectTransform& transform : spreadLines.transform_random) {
        transform.self_destroy = 1;
    }
    for (const char* name : {"@power/h-line", "@power/v-line", "@power/bomb"}) {
        // Reopens records made above, so this loop has to follow them.
        editBoardConfig<ConfPower>(name).shoot_after_win = 1;
    }
}

template <class T = ConfChip>
T& addSolid(std::string_view name, uint32_t hp = 1, EnumObjectLayer::Value layer = kChipLayer) {
    // Sets no gravity, so the object stays where it is. The reference is to the stored record, and
    // what a caller changes through it takes effect there.
    T& kind = addConfig<T>(name);
    kind.layer = layer;
    kind.physical = 1;
    kind.is_mortal = 1;
    kind.hp = hp;
    kind.score = 10;
    return kind;
}

template <class T = ConfChip>
T& addFalling(std::string_view name, uint32_t hp = 1) {
    T& kind = addSolid<T>(name, hp);
    kind.gravity = 1;
    return kind;
}

ConfObject& hitByNeighbours(ConfObject& kind) {
    // Replaces the whole list, so a reaction set earlier would be lost. The result is typed as
    // ConfObject, and fields of a derived type have to be set before this call.
    kind.reactions = {EnumReactionType::HitByNeighbour};
    return kind;
}

template <class T = ConfChip>
T& addCarpet(std::string_view name) {
    T& kind = addSolid<T>(name, 1, kUnderChips);
    // Undoes what addSolid() set, which exempts carpets from the limit of one physical object per
    // layer.
    kind.physical = 0;
    return kind;
}

void addIce(std::string_view name, uint32_t hp) {
    ConfObject& ice = hitByNeighbours(addSolid<ConfIce>(name, hp, EnumObjectLayer::Layer5));
    ice.hold = 1;
    ice.hide_other = 1;
}

void addObstacles() {
    addConfig<ConfHole>("@chip/hole");
    addConfig<ConfBottom>("@chip/floor").bottom = 1;
    addSolid<ConfObject>("@chip/stone").is_mortal = 0;
    hitByNeighbours(addSolid<ConfBox>("@chip/box"));
    // Takes two hits where the box takes one, and is tied to the box for goals.
    hitByNeighbours(addSolid<ConfBox>("@chip/crate", 2)).brother_in_goals = ids({"@chip/box"});
    hitByNeighbours(addSolid("@chip/nest")).die_transform = {becoming("@chip/blue")};
    addSolid<ConfChain>("@chip/chain", 1, EnumObjectLayer::Layer4).hold = 1;
    addIce("@chip/ice1", 1);
    addIce("@chip/ice2", 2);
    addCarpet<ConfWeed>("@chip/weed");
    addFalling<ConfBoulder>("@chip/boulder").reactions = {EnumReactionType::IgnoresPlainHits};
}

void addLivingThings() {
    // Growth goes in two steps, from seed to sprout to red chip. The sprout is named here before
    // its record exists.
    addFalling<ConfGrow>("@chip/seed").grow_transform = {becoming("@chip/sprout")};
    addFalling<ConfGrow>("@chip/sprout").grow_transform = {becoming("@chip/red")};
    hitByNeighbours(addFalling<ConfMonkey>("@chip/frog", 3)).jumper = 1;
    addCarpet("@chip/slime");
    hitByNeighbours(addSolid("@chip/vent")).emit_object.emplace_back().object = configId("@chip/slime");
    // The emitted thing may be a power as well as an object: the vent gives slime, the spark gives
    // dirt. The mutations below mix the two in the same way.
    hitByNeighbours(addSolid("@chip/spark")).emit_object.emplace_back().object = configId("@power/dirty");
    addFalling("@chip/egg").mutate.emplace_back().object = configId("@chip/green");
    // This one changes layers too, from under the chips to the chain's layer above them.
    addCarpet("@chip/spore").mutate.emplace_back().object = configId("@chip/chain");
    addFalling("@chip/fuse").mutate.emplace_back().object = configId("@power/bomb");
}

ConfTransformCell& addTransformCell(std::string_view name) {
    // The reference points into the record's list, so adding a second rule to the same record
    // could leave it dangling.
    ConfTransformCell& rule = addConfig<ConfObject>(name).transform.emplace_back();
    // Every rule starts out applying to the six colours. The drain replaces this list with the
    // buoy alone.
    rule.objects = chipIds();
    return rule;
}

void addTransformCells() {
    auto& buoy = addFalling<ConfLifebuoy>("@chip/buoy");
    // Overrides addSolid(), so ordinary death does not apply, and special_destroy marks the way
    // out that the drain uses.
    buoy.is_mortal = 0;
    buoy.special_destroy = 1;
    ConfTransformCell& drain = addTransformCell("@chip/drain");
    drain.objects = {buoy.id};
    drain.destroy = 1;

    addTransformCell("@chip/oil").add_powers = ids({"@power/dirty"});
    addTransformCell("@chip/wash").disable_power_by_conf = ids({"@power/dirty"});
    // Adds the snowball and takes its id in one go, so the two records cannot disagree about it.
    addTransformCell("@chip/snow").catch_in = {hitByNeighbours(addFalling("@chip/snowball")).id};
    ConfTransformCell& shrine = addTransformCell("@chip/shrine");
    shrine.add_bonus_for_empty_powers = 1;
    shrine.max_bonus_for_empty_powers = 2;
}

ObjectWithPower matching(std::vector<uint32_t> kinds, std::vector<uint32_t> powers = {}) {
    ObjectWithPower matcher;
    matcher.object = std::move(kinds);
    matcher.power = std::move(powers);
    return matcher;
}

void addSpecialSwaps(ConfSpecialSwaps& table) {
    // In every entry the active object loses its powers, both objects are killed, and the outcome
    // rests on the transform given to the passive one.
    const auto add = [&](ObjectWithPower active, ObjectWithPower passive, ConfObjectTransform forPassive) {
        ConfSpecialSwap& entry = table.special_swap.emplace_back();
        entry.object_active = std::move(active);
        entry.object_passive = std::move(passive);
        entry.transform_active.disable_power = 1;
        entry.transform_passive = std::move(forPassive);
        entry.kill_active = 1;
        entry.kill_passive = 1;
    };
    const ObjectWithPower multicolor = matching(ids({"@chip/multicolor"}));
    const ObjectWithPower line = matching(chipIds(), ids({"@power/h-line", "@power/v-line"}));
    const ObjectWithPower bomb = matching(chipIds(), ids({"@power/bomb"}));
    // Two lines give one cross whatever their directions: the passive chip's own power is switched
    // off and both line powers are added. Adding alone would keep the old power beside the new
    // ones.
    ConfObjectTransform cross;
    cross.disable_power = 1;
    cross.add_power = line.power;

    add(multicolor, multicolor, adding("@power/clear"));
    add(multicolor, line, adding("@power/multicolor_line"));
    add(multicolor, bomb, adding("@power/multicolor"));
    add(multicolor, matching(chipIds()), adding("@power/multicolor"));
    add(bomb, bomb, adding("@power/mega_bomb"));
    // The passive chip keeps its line power, since adding() switches nothing off, and so ends up
    // with a line and a bomb.
    add(bomb, line, adding("@power/bomb"));
    add(line, line, cross);
}

void addPattern(ConfRule& rule, const char* name, std::vector<EnumPatternType::Value> lines, uint32_t length,
                ConfObjectTransform head) {
    ConfCombinationPatterns& entry = rule.combination_patterns.emplace_back();
    entry.name = name;
    entry.pattern.type = std::move(lines);
    entry.pattern.min_length = length;
    // Pattern and reaction sit in separate lists and are joined by name, so both must get the same
    // one.
    ConfPatternReaction& reaction = rule.pattern_reaction.emplace_back();
    reaction.name = name;
    reaction.head_modifiers = {std::move(head)};
}

void addRules() {
    auto& rule = addConfig<ConfRule>("@config/rule");
    rule.combination_object = chipIds();
    rule.combination_min_length = 3;
    rule.special_swap = configId("@config/special_swaps");
    rule.pause_between_dead = 0.25f;
    rule.max_combo = 5;
    rule.max_hero_bonus = 4;
    rule.hero_mode_chip_count_affected = 2;
    rule.portal_acceptance_rate = 30;
    // Five in a straight line also reach the minimum of 4 for a row or column, and this pattern is
    // listed before those.
    addPattern(rule, "five", {}, 5, becoming("@chip/multicolor"));
    // Needs both directions, with at least 3 in each.
    addPattern(rule, "corner", {EnumPatternType::Horizontal, EnumPatternType::Vertical}, 3, adding("@power/bomb"));
    addPattern(rule, "row", {EnumPatternType::Horizontal}, 4, adding("@power/h-line"));
    addPattern(rule, "column", {EnumPatternType::Vertical}, 4, adding("@power/v-line"));
    addSpecialSwaps(addConfig<ConfSpecialSwaps>("@config/special_swaps"));
}

}  // namespace

// Keeps the order of the names, and works for names whose records are not there yet.
std::vector<uint32_t> ids(std::initializer_list<std::string_view> names) {
    std::vector<uint32_t> result;
    for (std::string_view name : names) {
        result.push_back(configId(name));
    }
    return result;
}

std::vector<uint32_t> chipIds() {
    std::vector<uint32_t> result;
    for (const char* name : kChips) {
        result.push_back(configId(name));
    }
    return result;
}

void loadBoardConfig() {
    // The rule record serves as the mark that everything is loaded, so later calls add nothing a
    // second time.
    if (ConfigManager::getInstance().find<ConfRule>("@config/rule")) {
        return;
    }
    addRules();
    addPowers();
    for (const char* name : kChips) {
        addFalling(name);
    }
    // Not one of kChips, so chipIds() leaves it out and it takes no part in colour combinations.
    // Its power targets the commonest kind, while the special swaps give multicolor pairings their
    // own effects.
    addFalling("@chip/multicolor").powers = ids({"@power/commonest"});
    addObstacles();
    addLivingThings();
    addTransformCells();
    addConfig<ProtoBoosterHammer>("@booster/hammer");
    addConfig<ProtoBoosterArrow>("@booster/arrow");
    addConfig<ProtoBoosterSnake>("@booster/snake");
    addConfig<ProtoBoosterSwap>("@booster/swap");
}

}  // namespace support
