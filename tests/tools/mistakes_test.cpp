/*
 * Feeds the packer small content files that are wrong in one respect each, and checks where and
 * how it complains. A test first packs sound files as a base; these stay in the content folder, so
 * the cases can refer to them. The cases of one call then take turns at a single path, and each is
 * packed anew together with the base. Since exactly one mistake is expected per case, a new case
 * must not break a second rule by the way.
 */
#include "packed_content.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Case {
    std::string text;
    std::string mistake;  ///< The line number and the start of the reason.
};

class Refusing : public PackedContent {
protected:
    // The expected message starts with the file, a colon and the case's mistake:
    // "config/case.yaml" and "3: end of sequence" give "config/case.yaml:3: end of sequence". The
    // matcher has one element, so a case also fails if it yields no mistake or two.
    void expectEachRefused(const std::string& file, const std::vector<Case>& cases) {
        for (const auto& [text, mistake] : cases) {
            EXPECT_THAT(mistakesIn({{file, text}}), ElementsAre(testing::StartsWith(file + ":" + mistake))) << text;
        }
    }
};

TEST_F(Refusing, MistakesInTheConfiguration) {
    // The cases lean on this base: 'chip/red' serves as an entry of the wrong class and as a name
    // already taken, and '.stage' gives the maps a legend that knows only 'r'.
    pack({{"config/base.yaml", "chip/red: {class: ConfChip}\n.stage: {class: ConfGrid, legend: {r: chip/red}}"},
          {"libraries/ui/dot.svg", filled(8, 8, "red")}});
    // Two full lines and an indent, so that whatever a case appends begins on the third line.
    const std::string chip = "a/b:\n  class: ConfChip\n  ";
    const std::string stage = "a/b:\n  extends: .stage\n  ";
    expectEachRefused(
        "config/case.yaml",
        {{chip + "hitpoints: 2", "3: ConfChip has no field 'hitpoints'"},
         {chip + "hp: many", "3: 'hp' takes a number, not 'many'"},
         {chip + "hp: -1", "3: 'hp' takes a whole number from 0"},
         {chip + "die_time_compression: 1e39", "3: 'die_time_compression' takes a number that fits in a float"},
         {chip + "hp: 1\n  hp: 2", "4: 'hp' is given twice"},
         {chip + "hp: [1", "3: end of sequence"},
         {chip + "color: #ff0000", "3: a value is missing"},
         {chip + "part_side: up", "3: 'up' is none of "},
         {chip + "name:\n    en: Ruby\n    ru: " + std::string(127, 'x') + "я",
          "5: 'name' holds 128 bytes, and this text has 129"},
         {chip + "name: {en: Ruby}", "3: 'ru' is missing"},
         {chip + "powers: power/none", "3: no entry is named 'power/none'"},
         {chip + "powers: chip/red", "3: 'chip/red' is a ConfChip, not a ConfPower"},
         {chip + "powers: 12345", "3: 'powers' takes the name of an entry"},
         {chip + "mutate: {object: 12345}", "3: 'object' takes the name of an entry"},
         {chip + "appear_view: ui/dot", "1: an 'appear_view' plays only with 'animation'"},
         {chip + "destroy_view: ui/dot", "1: a 'destroy_view' plays only with a 'die_time_compression'"},
         {chip + "view: chips/red", "3: there is no symbol 'red' in a library 'chips'"},
         {chip + "die_sfx: sound/sfx/pop.ogg", "3: there is no sound"},
         {chip + "extends: a/b", "3: 'a/b' is built on itself"},
         {"a/b: {class: ConfLine}", "1: 'ConfLine' is no class of configuration entries"},
         {"a/b: {class: ProtoMysteryBox}", "1: 'level_rarity' of ProtoMysteryBox must be given"},
         {"a/b: {class: ProtoConsumable, reward: {one_of: {p: 0}}}", "1: no choice of 'one_of' has a weight"},
         {"\nchip/red: {class: ConfChip}", "2: 'chip/red' is also defined at config/base.yaml:1"},
         {"a/9f8f59: {class: ConfChip}\na/d0f04d: {class: ConfChip}", "2: '@a/d0f04d' has the same id as '@a/9f8f59'"},
         {stage + "map: |\n    rr\n    rx\n", "5: 'x' is not in the legend"},
         {stage + "map: |\n    rr\n    r\n", "5: this row has 1 cells, the first has 2"},
         {stage + "map: a\n  legend: {a: {parent: b}, b: {parent: a}}", "4: the legend's 'a' is its own ancestor"},
         {stage + "map: r\n  end_condition: {destroy_all: {objects: chip/red}, destroy_objects: {objects: chip/red}}",
          "4: a kind of object stands in two goals"}});
}

TEST_F(Refusing, MistakesInALibrary) {
    pack({{"libraries/ui/dot.svg", filled(8, 8, "red")}});
    const std::string layout = "layouts:\n  Main:\n    - ";
    expectEachRefused(
        "libraries/ui/case.yaml",
        {{layout + "{use: spot}", "3: no picture, layout or clip is named 'spot'"},
         {layout + "{use: dot, pos: [1, 2]}", "3: unknown key 'pos'"},
         {layout + "{use: dot, at: [$x, 2]}", "3: expected a number, not '$x'"},
         {layout + "{use: dot, name: " + std::string(33, 'n') + "}",
          "3: '" + std::string(33, 'n') + "' is longer than 32"},
         {layout + "{label: bold, size: [9, 9]}", "3: no style is named 'bold'"},
         {layout + "{use: Main}", "2: a layout or clip contains itself"},
         {"layouts:\n  cjmxuu: [dot]\n  pgmpta: [dot]", "3: 'pgmpta' has the same id as 'ui/cjmxuu'"},
         {"layouts:\n  dot: []", "2: 'dot' is also the name of a picture"},
         {"pictures:\n  spot: {slices: 1}", "2: 'spot' needs either its own SVG file or 'from'"},
         {"pictures:\n  spot: {from: spot}", "2: 'spot' is a variant of itself"},
         {"pictures:\n  spot: {from: dot, replace: {green: blue}}", "2: the SVG holds none of the texts"},
         {"clips:\n  Pop:\n    length: 300\n    layers: dot\n    labels: {die: 280}", "5: the label 'die' must stand"},
         {"clips:\n  Pop:\n    layers:\n      - {use: dot, name: digit$n}", "4: 'digit$n' names no parameter"}});
    // The last case left its mistake in case.yaml, and it would be reported along with that of
    // each SVG below. Emptying the file first keeps the count at one.
    pack({{"libraries/ui/case.yaml", ""}});
    expectEachRefused("libraries/ui/case.svg", {{svg(4, 4, "\n\n<g></rect>"), "3: "},
                                                {"<svg xmlns='http://www.w3.org/2000/svg'/>", "1: needs a width"}});
}

TEST_F(Refusing, MistakesInACatalogue) {
    pack({{"i18n/en/a.po", "msgid \"Да\"\nmsgstr \"Yes\"\n"}});
    expectEachRefused("i18n/en/b.po",
                      {{"\nmsgid \"Да\"\nmsgstr \"Yeah\"", "2: 'Да' is translated otherwise at i18n/en/a.po:1"},
                       {"msgid \"Нет\"\nmsgstr \"\"", "1: 'Нет' has no translation"},
                       {"msgid \"Нет\"\nmsgstr \"Say \"no\"\"", "2: expected msgid or msgstr"}});
}

TEST_F(Refusing, OneMistakeDoesNotHideAnotherAndAllComeInReadingOrder) {
    const std::string tenthLine = std::string(8, '\n') + "a/c: {class: ConfChip, w: 1}";
    // Both files go into one pack: the three unknown fields of the configuration must not keep the
    // library from being checked, and its mistake comes last.
    EXPECT_THAT(mistakesIn({{"config/a.yaml", "a/a: {class: ConfChip, x: 1}\na/b: {class: ConfChip, y: 1}" + tenthLine},
                            {"libraries/ui/a.yaml", "layouts: {Main: [z]}"}}),
                ElementsAre(HasSubstr(":1: "), HasSubstr(":2: "), HasSubstr(":10: "), HasSubstr("'z'")));
}

}  // namespace
