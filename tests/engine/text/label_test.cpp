/*
 * Checks how text is broken into lines, measured and drawn. The first tests only lay text out:
 * they compare sizes, line counts and errors, with the helpers building on each other, as a label
 * gives a width and that width becomes the box for a bare layout. The later ones add labels to the
 * fixture's root, render, and judge the result by the bounds of the pixels that have a given
 * colour, so each part of a label gets a colour of its own. Both kinds look at the one shared
 * glyph atlas, whose count tells what has been rasterised.
 */
#include "engine/text/label.h"

#include <gmock/gmock.h>

#include "runtime/files.h"
#include "support/engine/drawing_fixture.h"
#include "support/runtime/log_capture.h"
#include "support/runtime/temp_folder.h"

namespace engine {
namespace {

using namespace support::colors;

// A box side of zero sets no limit: without a width the text breaks only at its newlines, and
// without a height the label is as high as its lines.
Label* labelOf(std::string text, float size = 20, Size box = {}) {
    return Label::create({"", size}, std::move(text), box);
}

// Measured at size 20 and without a box, so callers with another font size must scale the result.
float widthOf(std::string text) {
    return labelOf(std::move(text))->getContentSize().width;
}

/// The lines that a text breaks into in a box just wide enough for `widest`.
std::vector<std::u32string> linesOf(const char* text, const char* widest) {
    const TextLayout layout(*Font::get(""), text);
    std::vector<std::u32string> result;
    // The layout counts in multiples of the font size, hence the division by the 20 that widthOf()
    // measures at. The extra thousandth keeps rounding from breaking a line that is exactly as
    // wide as `widest`. An empty `widest` gives zero, which means no limit.
    for (const auto& line : layout.lines(widthOf(widest) / 20 * 1.001f)) {
        auto& codes = result.emplace_back();
        // A line is a half-open range of characters. Spaces at a break belong to no range, so "one
        // two   " yields "one" and "two" without any.
        for (size_t i = line.begin; i < line.end; ++i) codes += layout.characters()[i].code;
    }
    return result;
}

// An empty text has no lines, yet a newline at the end opens an empty last one. A word wider than
// the box is split between characters, and a line takes at least one character even if that is too
// wide. A hyphen allows a break after it within a word but stays with the number that it precedes,
// and a no-break space holds its neighbours together. Each byte that is not valid UTF-8 becomes
// one U+FFFD.
TEST(LabelLayout, BreaksLines) {
    const struct {
        const char* text;
        const char* widest;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"", "x", {}},
        {"never wraps without a width", "", {U"never wraps without a width"}},
        {"one two three", "one two", {U"one two", U"three"}},
        {"one    two   ", "wwo", {U"one", U"two"}},
        {"a\n\nb\n", "", {U"a", U"", U"b", U""}},
        {"ооооооо", "ооо", {U"ооо", U"ооо", U"о"}},
        {"ab", ".", {U"a", U"b"}},
        {"кто-нибудь", "нибудь", {U"кто-", U"нибудь"}},
        {"a -100", "a -10", {U"a", U"-100"}},
        {"a 1\u00a0000", "a 1 00", {U"a", U"1\u00a0000"}},
        {"a\xff\xd0", "", {U"a\ufffd\ufffd"}},
    };
    for (const auto& [text, widest, lines] : cases) EXPECT_EQ(linesOf(text, widest), lines) << text;
}

TEST(LabelLayout, Kerns) {
    // Half a unit is asked for, so that a mere rounding difference does not pass as kerning.
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.5f);
}

TEST(LabelLayout, EveryMeasureFollowsAChangeAtOnce) {
    Label* label = labelOf("Уровень пройден");
    const float lineHeight = label->getLineHeight();
    const float width = label->getContentSize().width;
    EXPECT_NEAR(lineHeight, 22.3f, 0.1f);

    // One unit too narrow for the whole text, so it breaks at its space. The height of zero lets
    // the box grow to two lines.
    label->setDimensions({width - 1, 0});
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getBoundingBox().size, (Size{width - 1, 2 * lineHeight}));

    // At half the size the text needs half the width and fits on one line of the same box again.
    label->setTTFConfig({"", 10});
    EXPECT_EQ(label->getStringNumLines(), 1);
    EXPECT_FLOAT_EQ(label->getLineHeight(), lineHeight / 2);

    label->setDimensions({0, 70});
    label->setString("Уровень\nпройден");
    // The wider line decides the width. The label is at size 10 by now and widthOf() measures at
    // 20, hence the half.
    EXPECT_NEAR(label->getContentSize().width, std::max(widthOf("Уровень"), widthOf("пройден")) / 2, 0.01f);
    EXPECT_EQ(label->getContentSize().height, 70);
    EXPECT_EQ(GlyphAtlas::getInstance().glyphCount(), 0u) << "measuring rasterises nothing";
}

TEST(LabelLayout, AMissingFontGivesAnErrorAndChangesNothing) {
    support::TempFolder folder;
    support::LogCapture log;
    EXPECT_EQ(Label::create({folder.path("missing.ttf"), 20}), nullptr);
    EXPECT_THAT(log.errors(), testing::SizeIs(1));

    Label* label = labelOf("text");
    // A refused font must leave the former configuration whole, the size included: 20 stays, not
    // 30.
    EXPECT_FALSE(label->setTTFConfig({folder.path("missing.ttf"), 30}));
    EXPECT_EQ(label->getTTFConfig(), (TTFConfig{"", 20}));
}

TEST(LabelLayout, ADamagedFontStopsTheGameWithALineThatNamesIt) {
    const std::string font = *runtime::readFile(VOSKARIN_FONT);
    // Each copy of the good font gets one kind of damage. A font file starts with a header of 12
    // bytes and then has 16 for each table, so 40 bytes end within the second table's entry.
    std::string garbledStart = font, garbledMiddle = font, cutDirectory = font.substr(0, 40), tableOutside = font;
    std::fill_n(garbledStart.begin(), 64, '\x7f');
    // One flipped bit in the middle hits a table's contents and leaves the directory intact, so
    // only the checksum can tell.
    garbledMiddle[font.size() / 2] ^= 1;
    // An entry holds a tag and a checksum of 4 bytes each before the offset. This is the offset's
    // highest byte, which puts the table some two billion bytes into the file.
    tableOutside[12 + 8] = '\x7f';  // The first table's offset.
    const struct {
        const char* name;
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"text.ttf", "no font", "it is no font"},
        {"start.ttf", garbledStart, "it is no font"},
        {"middle.ttf", garbledMiddle, "the checksum of its table '....' is wrong"},
        {"directory.ttf", cutDirectory, "its table directory is cut off"},
        {"outside.ttf", tableOutside, "its table '....' lies outside the file"},
    };
    support::TempFolder folder;
    for (const auto& [name, bytes, problem] : cases) {
        const std::string path = folder.write(name, bytes);
        // The label is created in a child process, so the exit does not end the test run. The
        // expected text is a regular expression: the four dots stand for whichever table tag is
        // reported.
        EXPECT_EXIT(Label::create({path, 20}), testing::ExitedWithCode(1),
                    std::string("The game's assets are damaged: /.*/") + name + ": " + problem);
    }
}

class LabelDrawing : public support::DrawingFixture {
protected:
    // The box spans 0 to 100 both ways around its middle, so alignment alone decides where in that
    // square the text lands.
    Label* addLabel(std::string text, float size) {
        Label* label = labelOf(std::move(text), size, {100, 100});
        label->setPosition(50, 50);
        root->addChild(label);
        return label;
    }
};

TEST_F(LabelDrawing, AlignsInItsBox) {
    Label* label = addLabel("H", 20);
    render();
    const Rect topLeft = boundsOf(kWhite);
    EXPECT_LT(topLeft.minX(), 4);
    EXPECT_GT(topLeft.maxY(), 95);

    // The way from the top left to the opposite corner of the box. Since y grows upwards, its
    // second part is negative; centring goes half the way.
    const Vec2 spare{100 - widthOf("H"), label->getLineHeight() - 100};
    label->setHorizontalAlignment(TextHAlignment::Center);
    label->setVerticalAlignment(TextVAlignment::Bottom);
    render();
    EXPECT_LT(boundsOf(kWhite).center().distanceTo(topLeft.center() + Vec2{spare.x / 2, spare.y}), 1.5f);

    label->setHorizontalAlignment(TextHAlignment::Right);
    label->setVerticalAlignment(TextVAlignment::Center);
    render();
    EXPECT_LT(boundsOf(kWhite).center().distanceTo(topLeft.center() + Vec2{spare.x, spare.y / 2}), 1.5f);
}

TEST_F(LabelDrawing, ShowsOutlineAndShadowTogetherInOneDrawCall) {
    Label* label = addLabel("Ж", 50);
    label->setHorizontalAlignment(TextHAlignment::Center);
    label->setVerticalAlignment(TextVAlignment::Center);
    label->setTextColor(kGreen);
    label->enableOutline(kRed, 4);
    label->enableShadow(kBlue, {10, -10});
    // A second label with another size and no effects, so that the single draw call covers
    // different labels too.
    addLabel("other", 12);
    render();

    const Rect text = boundsOf(kGreen), outline = boundsOf(kRed), shadow = boundsOf(kBlue);
    // An outline of 4 on both sides adds 8 to each dimension. The shadow is cast by the outlined
    // shape, so its far edges lie exactly one offset beyond the outline's.
    EXPECT_NEAR(outline.size.width, text.size.width + 8, 1);
    EXPECT_NEAR(outline.size.height, text.size.height + 8, 1);
    EXPECT_EQ(shadow.maxX(), outline.maxX() + 10);
    EXPECT_EQ(shadow.minY(), outline.minY() - 10);
    EXPECT_EQ(screen.renderer().drawCalls(), 1);

    label->disableEffects();
    label->setColor({0, 128, 0});
    render();
    EXPECT_EQ(boundsOf(kRed), Rect{});
    // The darker colour also matches the half-covered pixel at either edge.
    EXPECT_NEAR(boundsOf({0, 128, 0}).size.width, text.size.width, 2);
}

TEST_F(LabelDrawing, IsRasterisedAtTheScreensDensityAndOnlyAtTheSizeThatIsDrawn) {
    Label* label = addLabel("l", 20);
    // None of the sizes on the way to 20 is rendered, so none may leave a glyph in the atlas.
    for (float size = 7; size <= 20; ++size) label->setFontSize(size);
    // The view shows 25 units over 100 pixels, four pixels to a unit. Moving the root down by 75
    // brings the top of the box, where the letter stands, into it.
    root->setPositionY(-75);
    frame = screen.render(*root, Size{25, 25});
    EXPECT_EQ(GlyphAtlas::getInstance().glyphCount(), 1u);

    int softPixels = 0;
    // Counts the greys in one row across the stem. A glyph rasterised for one pixel per unit and
    // then enlarged would have wide soft edges here.
    for (int x = 0; x < 100; ++x) softPixels += at(x, 55).r > 10 && at(x, 55).r < 245;
    EXPECT_GT(boundsOf(kWhite).size.height, 50);
    EXPECT_LE(softPixels, 2) << "each edge of the stem is sharp";
}

TEST_F(LabelDrawing, KeepsItsGlyphsWhenTheAtlasStartsAgain) {
    addLabel("A", 40);
    render();
    const Rect before = boundsOf(kWhite);

    Label* greedy = addLabel("WM", 400);
    // Far to the right of the view, so the only white pixels to be measured are those of the "A".
    greedy->setPositionX(500);
    for (float size = 400; size < 430; ++size) {
        greedy->setFontSize(size);
        render();
    }
    // Thirty sizes of two letters would make 60 glyphs if all were kept, so a smaller count than
    // 30 shows that the atlas was emptied on the way. The "A" must then have been rasterised anew.
    EXPECT_LT(GlyphAtlas::getInstance().glyphCount(), 30u);
    EXPECT_EQ(boundsOf(kWhite), before);
}

}  // namespace
}  // namespace engine
