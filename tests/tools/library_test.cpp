/*
 * Packs small libraries of layouts, pictures and clips, loads them through the game's asset
 * classes and checks the nodes that come out. build packs definitions as the library hud/ui and
 * makes its symbol Main, which the tests then measure with edges or draw with render. Authors
 * write y downwards while the engine counts it upwards, so both helpers convert. The tests that
 * draw create the Offscreen before they build, so it is there when the pictures are loaded.
 */
#include "display/assets/asset_factory.h"
#include "display/assets/asset_library.h"
#include "display/assets/asset_manager.h"
#include "display/node_utils.h"
#include "packed_content.h"
#include "support/display/libraries.h"
#include "support/engine/offscreen.h"

namespace {

using game::AssetFactory;
using runtime::Rgba;
using support::isNear;
using testing::ElementsAre;
using testing::FloatNear;

constexpr Rgba kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

class PackingLibraries : public PackedContent {
protected:
    /// The symbol "Main" of a library that has these definitions and a blue picture "tile" of 20 by 10.
    game::EntityNode* build(const std::string& definitions, Files more = {}) {
        more.insert({{"libraries/hud/ui/ui.yaml", definitions}, {"libraries/hud/ui/tile.svg", filled(20, 10, "blue")}});
        pack(more);
        support::loadLibraries({"hud/ui"});
        return AssetFactory::create("hud/ui", "Main");
    }

    /// Left, top, right and bottom in the parent, with y running down as authors write it.
    static std::vector<int> edges(engine::Node* node) {
        const runtime::Rect box = game::NodeUtils::getBoundingBoxWithChilds(node);
        const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
        // Negating y swaps the ends: a tile of 20 by 10 at [100, 50] spans -55 to -45 in the
        // engine, which gives a top of 45 and a bottom of 55.
        return {round(box.minX()), round(-box.maxY()), round(box.maxX()), round(-box.minY())};
    }

    /// With the node's origin in the top-left corner.
    static engine::Image render(support::Offscreen& screen, engine::Node* node) {
        // The screens here are 100 high and y counts from the bottom, so the origin lands on the
        // top row. A screen of another height would need another value.
        node->setPosition({0, 100});
        return screen.render(*node);
    }
};

TEST_F(PackingLibraries, NodesLieWhereTheirAnchorsPutThem) {
    game::EntityNode* main = build(R"(
styles: {plain: {}}
layouts:
  Main:
    - {use: tile, name: centred, at: [100, 50]}
    - {use: tile, name: bar, at: [100, 50], anchor: left, size: [60, 10]}
    - {use: tile, name: turned, at: [100, 50], anchor: left, rotate: 90, scale: 2, bare: true}
    - {box: [30, 40], name: holder, at: [10, 20], anchor: top-left}
    - {label: plain, name: text, size: [80, 20], at: [100, 50]}
)");
    EXPECT_THAT(edges(AssetFactory::create("hud/ui", "tile")), ElementsAre(-10, -5, 10, 5));
    EXPECT_THAT(edges(main->findChildByName("centred")), ElementsAre(90, 45, 110, 55));
    // Scaled by 2 the tile is 40 by 20. Turned clockwise about its left end at [100, 50], it hangs
    // down from 50 to 90 and is 20 wide.
    EXPECT_THAT(edges(main->findChildByName("turned")), ElementsAre(90, 50, 110, 90));
    EXPECT_THAT(edges(main->findChildByName("holder")), ElementsAre(10, 20, 40, 60));
    EXPECT_THAT(edges(main->findChildByName("text")), ElementsAre(60, 40, 140, 60));

    engine::Node* bar = main->findChildByName("bar");
    // Halving the scale shrinks the 60 to 30 while the left edge stays at 100, so the anchor still
    // holds after the layout is built.
    bar->setScaleX(0.5f);
    EXPECT_THAT(edges(bar), ElementsAre(100, 45, 130, 55));
    EXPECT_TRUE(dynamic_cast<game::EntityNode*>(main->findChildByName("holder")));
    EXPECT_EQ(main->findChildByName("turned")->getContentSize(), (runtime::Size{20, 10}));
}

TEST_F(PackingLibraries, KitTemplatesTakeParametersAndTheirUsersPictures) {
    game::EntityNode* main = build(R"(
layouts:
  Main:
    - {use: Button, repeat: 2, name: button$i, size: [40 * $i, 10], at: [0, 100 * $i], icon: tile}
    - {use: Button, inline: true, at: [7, 0], children: {box: [2, 2], name: extra}}
)",
                                   {{"kit/kit.yaml", R"(
styles:
  plain: {font_size: 30, outline: {color: "#ff0000", width: 2}}
  caption: {extends: plain, shadow: {color: "#0000ff", offset: [0, 3]}}
layouts:
  Button:
    params: {w: 10, h: $w, icon: none}
    children:
      - {use: $icon, name: icon, if: $icon}
      - {label: caption, name: caption, size: [$w * 2, $h], align: right}
)"}});
    std::vector<std::string> names;
    for (const engine::Node* child : main->getChildren()) {
        names.push_back(child->getName());
    }
    // The repeated use gives two nodes. The inline one gives none: its children join Main
    // directly, followed by the extra child, and its icon is dropped because it is none. The lines
    // below index into this list, hence the ASSERT.
    ASSERT_THAT(names, ElementsAre("button1", "button2", "caption", "extra"));
    // For button2 $i is 2, so w is 80 and the caption is 160 by 10, centred on [0, 200].
    EXPECT_THAT(edges(main->getChildren()[1]), ElementsAre(-80, 195, 80, 205));
    // Without a size w is 10 and h follows it, so the caption is 20 by 10 around [7, 0].
    EXPECT_THAT(edges(main->getChildren()[2]), ElementsAre(-3, -5, 17, 5));
    // The template is the kit's, but the tile comes from the library that uses it.
    EXPECT_TRUE(main->getChildren()[0]->getChildByName("icon"));

    auto* label = dynamic_cast<engine::Label*>(main->getChildByName("caption"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getTTFConfig().fontSize, 30);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::Right);
    EXPECT_EQ(label->getOutline(), (engine::Label::Outline{kRed, 2}));
    EXPECT_LT(label->getShadow().value().offset.distanceTo({0, -3}), 0.01f);
}

TEST_F(PackingLibraries, SlicesKeepTheirMarginsAndLeaveNoSeams) {
    support::Offscreen screen({100, 100});
    const std::string frame = svg(12, 12,
                                  "<rect width='12' height='12' fill='red'/>"
                                  "<rect x='2' y='2' width='8' height='8' fill='blue'/>");
    const engine::Image image =
        render(screen, build(R"(
pictures: {panel: {from: frame, replace: {red: blue, blue: red}}}
layouts:
  Main: [{use: panel, size: [80, 60], at: [10, 10], anchor: top-left}, {box: [100, 100], anchor: top-left}]
)",
                             {{"kit/frame.svg", frame}, {"kit/kit.yaml", "pictures: {frame: {slices: 4}}"}}));
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // How far the pixel lies inside the panel, which covers 10 to 89 across and 10 to 69
            // down; negative means outside. At (11, 40) it is min(1, 30, 78, 29) = 1, so the
            // border shows, blue after the swap. The border is 2 wide within slices of 4, so
            // stretching must leave it at 2.
            const int inside = std::min({x - 10, y - 10, 89 - x, 69 - y});
            ASSERT_THAT(image.at(x, y), isNear(inside < 0 ? kBlack : inside < 2 ? kBlue : kRed)) << x << ", " << y;
        }
    }
}

TEST_F(PackingLibraries, ACropShowsOnlyTheMiddle) {
    support::Offscreen screen({100, 100});
    const std::string target = svg(40, 40,
                                   "<rect width='40' height='40' fill='red'/>"
                                   "<rect x='4' y='14' width='32' height='12' fill='blue'/>");
    game::EntityNode* main =
        build("layouts: {Main: [{use: target, crop: [30, 10], anchor: top-left}]}", {{"kit/target.svg", target}});
    EXPECT_THAT(edges(main), ElementsAre(0, 0, 30, 10));
    const engine::Image image = render(screen, main);
    // The middle 30 by 10 of the picture is x 5 to 35 and y 15 to 25, one unit inside the blue
    // bar, so a crop further off would bring red into a corner.
    EXPECT_THAT(image.at(0, 0), isNear(kBlue));
    EXPECT_THAT(image.at(29, 9), isNear(kBlue));
}

TEST_F(PackingLibraries, PicturesOfAnyDensityAndMasksShowAtTheirSize) {
    support::Offscreen screen({100, 100});
    game::EntityNode* main = build(R"(
pictures: {soft: {from: tile, density: 0.5}}
layouts:
  Main:
    - {use: soft, at: [20, 20]}
    - {mask: tile, at: [50, 50], children: {use: sky, anchor: top-left}}
)",
                                   {{"kit/sky.svg", filled(600, 600, "red")}});
    // The mask bounds its child: the sky is 600 wide, yet the box ends where the masking tile
    // does, at 60 and 55.
    EXPECT_THAT(edges(main), ElementsAre(10, 15, 60, 55));
    const engine::Image image = render(screen, main);
    EXPECT_THAT(image.at(29, 24), isNear(kBlue));
    EXPECT_THAT(image.at(31, 24), isNear(kBlack));
    EXPECT_THAT(image.at(58, 53), isNear(kRed));
    EXPECT_THAT(image.at(61, 53), isNear(kBlack));
    // Inside the mask but left of the sky, which starts at 50: the mask itself is not drawn.
    EXPECT_THAT(image.at(48, 53), isNear(kBlack));
}

TEST_F(PackingLibraries, ABorrowedPictureIsOneTextureUnlessTheBorrowerStandsAlone) {
    pack({{"kit/dot.svg", filled(50, 50, "red")},
          {"libraries/hud/hud/a.yaml", "layouts: {Main: [dot]}"},
          {"libraries/splash/a.yaml", "{standalone: true, layouts: {Main: [dot]}}"}});
    support::loadLibraries({"kit", "hud/hud", "splash"});
    const auto textureOf = [](const char* library, const char* symbol) {
        return game::AssetManager::getInstance().getAssetSymbol(library, symbol)->getLib()->textures.at(0);
    };
    // Two null textures would compare equal below, so the kit's must be there first.
    ASSERT_TRUE(textureOf("kit", "dot"));
    EXPECT_EQ(textureOf("hud/hud", "Main"), textureOf("kit", "dot"));
    EXPECT_NE(textureOf("splash", "Main"), textureOf("kit", "dot"));
    // The borrowing hud/hud adds no texture, so it has no entry.
    EXPECT_THAT(outcome.textureBytes, ElementsAre(std::pair("kit", 104 * 104 * 4), std::pair("splash", 104 * 104 * 4)));
}

TEST_F(PackingLibraries, ClipsTweenBetweenTheirKeys) {
    auto* clip = dynamic_cast<game::MovieClipNode*>(build(R"(
clips:
  Main: {use: Flight, goal: 100}
  Flight:
    params: {goal: 0}
    labels: {die: 3f}
    layers:
      - {use: tile, name: late, keys: {200: {}, 400: {at: [$goal, 40], ease: out}, 600: {alpha: 0, use: none}}}
      - {use: tile, name: wheel, keys: {0: {}, 800: {rotate: 720}, 1000: {at: [$goal, 0], ease: back}}}
)"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->getTimeMS(), 1000u);
    EXPECT_TRUE(clip->haveLabel("die"));
    engine::Node* late = clip->findChildByName("late");
    engine::Node* wheel = clip->findChildByName("wheel");
    EXPECT_EQ(clip->getChildren().at(2).get(), wheel) << "After the first layer's two nodes";

    clip->setTime(100);
    EXPECT_FALSE(late->isVisible());
    // 100 is an eighth of the way to the key at 800, and an eighth of 720 is 90 degrees.
    EXPECT_THAT(wheel->getRotationSkewX(), FloatNear(90, 1));
    clip->setTime(300);
    EXPECT_TRUE(late->isVisible());
    // Halfway from 200 to 400, easing out has covered three quarters of the way to [100, 40]. The
    // ease belongs to the key that the motion arrives at.
    EXPECT_LT(late->getPosition().distanceTo({75, -30}), 0.1f);
    // The wheel has turned by 270 degrees, which reads as -90.
    EXPECT_THAT(wheel->getRotationSkewX(), FloatNear(-90, 1));
    clip->setTime(500);
    EXPECT_NEAR(late->getOpacity(), 127, 2);
    clip->setTime(920);
    EXPECT_FALSE(late->isVisible());
    // At three fifths of the last stretch the back ease has overshot the goal of 100, to which it
    // returns by 1000.
    EXPECT_GT(wheel->getPosition().x, 105);
}

TEST_F(PackingLibraries, EachFrameShowsItsOwnPicture) {
    auto* clip = dynamic_cast<game::MovieClipNode*>(
        build("clips: {Main: {frames: {use: tile, repeat: 10, name: frame$i, size: [$i, $i]}}}"));
    ASSERT_TRUE(clip);
    for (unsigned frame = 0; frame < 10; ++frame) {
        clip->setFrame(frame);
        // The repeat counts from 1 and setFrame from 0.
        EXPECT_TRUE(clip->findChildByName("frame" + std::to_string(frame + 1))->isVisible()) << frame;
    }
}

}  // namespace
