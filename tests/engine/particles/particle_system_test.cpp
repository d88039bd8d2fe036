/*
 * Checks particle emission, the movement of a single particle, the reading of particle files and
 * the drawing of a system. The tests start from squares(), a plain configuration, and change just
 * what they are about. Emission tests call update() by hand instead of running a scene, movement
 * tests advance one Particle and compare it with the formula's result, and file tests write
 * property lists into a temporary folder. The drawing test moves parent and emitter after the
 * emission and looks where the squares end up.
 */
#include "engine/particles/particle_system.h"

#include <gmock/gmock.h>

#include "support/engine/drawing_fixture.h"
#include "support/runtime/log_capture.h"
#include "support/runtime/temp_folder.h"

namespace engine {
namespace {

using namespace support::colors;

/// A hundred white squares a second, which stand still and live for a second.
ParticleConfig squares() {
    ParticleConfig config;
    config.emissionRate = 100;
    config.life = {1};
    config.startSize = {10};
    // The end size follows the size that each particle starts with, so the squares neither grow
    // nor shrink.
    config.endSize = {ParticleConfig::kAsAtStart};
    config.startColor = config.endColor = {{1, 1, 1, 1}};
    config.texture = std::make_shared<Texture>(Image({1, 1}, kWhite));
    return config;
}

std::string plistOf(const std::string& entries) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

TEST(Particles, EveryBurstEmitsAtOnceUpToTheTotal) {
    ParticleConfig config = squares();
    config.totalParticles = 35;
    config.duration = 0.15f;
    auto* system = make<ParticleSystem>(config);
    // Each round emits 100 * 0.1 = 10. Activating must restart the duration: if 0.1 of the 0.15
    // seconds were already used up, the second round would give 5. All four rounds take 0.8
    // seconds, less than a life, so the counts add up until the total of 35 stops them.
    for (size_t expected : {10, 20, 30, 35}) {
        system->setActive(true);
        system->update(0.1f);
        system->setActive(false);
        system->update(0.1f);
        EXPECT_EQ(system->getParticleCount(), expected);
    }
    // Particles do not count towards the size of the node.
    EXPECT_EQ(system->getBoundingBox().size, Size{});
    system->resetSystem();
    EXPECT_EQ(system->getParticleCount(), 0u);
    // The reset also starts the emission again, though the last round had switched it off.
    EXPECT_TRUE(system->isActive());
}

TEST(Particles, EmitForTheirDurationAndThenLeaveIfAsked) {
    ParticleConfig config = squares();
    config.duration = 0.25f;
    auto* system = make<ParticleSystem>(config);
    system->setAutoRemoveOnFinish(true);
    make<Node>()->addChild(system);

    for (int frame = 0; frame < 30; ++frame) system->update(1 / 60.0f);
    // Emission stops after 0.25 seconds at 100 a second. A frame is due 1.67 particles, so the
    // fraction has to carry over to reach exactly 25.
    EXPECT_EQ(system->getParticleCount(), 25u);
    EXPECT_FALSE(system->isActive());
    // Half a second has passed and the particles live for one, so the system must wait for them
    // before it leaves.
    EXPECT_TRUE(system->getParent());
    system->update(1);
    EXPECT_FALSE(system->getParent());
}

TEST(Particles, FlyUnderGravityOrCircleAndChangeEvenly) {
    ParticleConfig config = squares();
    config.angle = {90};
    config.speed = {100};
    config.gravity = {40, 0};
    config.endSize = {30};
    config.endSpin = {90};
    config.endColor = {{0, 1, 1, 0}};
    Particle flying(config, {});
    flying.advance(0.5f, config);
    // Half a second at speed 100 straight up gives 50, and gravity adds 0.5 * 40 * 0.25 = 5 to the
    // side.
    EXPECT_LT(flying.offset().distanceTo({5, 50}), 0.01f);
    // Half of its life is over, so size, rotation and colour are halfway between start and end: 10
    // to 30 gives 20.
    EXPECT_EQ(flying.size(), 20);
    EXPECT_EQ(flying.rotation(config), 45);
    EXPECT_EQ(flying.color(), (RgbaF{0.5f, 1, 1, 0.5f}));

    config = squares();
    config.sourcePosition = {{10, 0}};
    config.radialAccel = {8};
    config.tangentialAccel = {16};
    Particle swirling(config, {});
    swirling.advance(0.5f, config);
    // The radial pull points away from the source along x and adds 0.5 * 8 * 0.25 = 1; the
    // tangential one, at right angles to it, adds 0.5 * 16 * 0.25 = 2.
    EXPECT_LT(swirling.offset().distanceTo({11, 2}), 0.01f);

    config = squares();
    config.mode = EmitterMode::Radius;
    config.startRadius = {100};
    config.rotatePerSecond = {180};
    Particle circling(config, {});
    circling.advance(0.5f, config);
    // In half a second it turns by 90 degrees, while the radius shrinks from 100 to 50.
    EXPECT_LT(circling.offset().distanceTo({0, 50}), 0.01f);
}

TEST(Particles, VaryToBothSidesWithinTheirVariance) {
    ParticleConfig config = squares();
    config.startSize = {10, 4};
    std::vector<float> sizes;
    for (int i = 0; i < 200; ++i) sizes.push_back(Particle(config, {}).size());
    // The sizes may run from 6 to 14, and the extremes must lie within 0.5 of those ends. If the
    // spread is even, 200 draws miss one end a few times in a million.
    EXPECT_NEAR(*std::min_element(sizes.begin(), sizes.end()), 6.25f, 0.25f);
    EXPECT_NEAR(*std::max_element(sizes.begin(), sizes.end()), 13.75f, 0.25f);
}

TEST(ParticleFiles, AreReadWithTheirTexture) {
    support::TempFolder folder;
    // The property list names the picture without a folder, so it has to be found beside the list.
    ASSERT_TRUE(Image({6, 4}).savePng(folder.path("shard.png")));
    const auto config = ParticleConfig::load(folder.write("ice.plist", plistOf(R"(
        <key>maxParticles</key><real>40</real>
        <key>particleLifespan</key><real>0.5</real>
        <key>gravityy</key><integer>-900</integer>
        <key>finishColorVarianceGreen</key><real>0.25</real>
        <key>rotationIsDir</key><true/>
        <key>blendFuncDestination</key><integer>1</integer>
        <key>textureFileName</key><string>shard.png</string>)")));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->totalParticles, 40);
    // The file gives no rate; it follows from 40 particles that live for 0.5 seconds each.
    EXPECT_EQ(config->emissionRate, 80);
    // The file sets no duration, and none means endless.
    EXPECT_EQ(config->duration, ParticleConfig::kEndless);
    EXPECT_EQ(config->gravity, (Vec2{0, -900}));
    EXPECT_EQ(config->endColor.variance, (RgbaF{0, 0.25f, 0, 0}));
    EXPECT_TRUE(config->rotationIsDir);
    // Only the destination factor is in the file; the source factor keeps its default.
    EXPECT_EQ(config->blend, (BlendFunc{BlendFactor::One, BlendFactor::One}));
    EXPECT_EQ(config->texture->getContentSize(), (Size{6, 4}));
}

TEST(ParticleFiles, AMissingOneOrAMissingTextureGivesAnErrorAndNothing) {
    support::TempFolder folder;
    for (const std::string& path :
         {folder.path("none.plist"),
          folder.write("bare.plist", plistOf("<key>textureFileName</key><string>none.png</string>"))}) {
        // A new capture for each path, so the count covers one load.
        support::LogCapture log;
        EXPECT_FALSE(ParticleConfig::load(path)) << path;
        EXPECT_THAT(log.lines(path), testing::SizeIs(1)) << path;
    }
}

TEST(ParticleFiles, ADamagedOneStopsTheGameWithALineThatNamesIt) {
    support::TempFolder folder;
    const std::pair<std::string, const char*> files[] = {
        {"", "it is no property list of a dictionary"},
        {"no property list", "it is no property list of a dictionary"},
        {"<plist><array/></plist>", "it is no property list of a dictionary"},
        {plistOf("<key>speed</key><string>fast</string>"), "the value of speed is unfit"},
        {plistOf("<key>maxParticles</key><real>1e12</real>"), "the value of maxParticles is unfit"},
        {plistOf("<key>emitterType</key><integer>2</integer>"), "the value of emitterType is unfit"},
        {plistOf("<key>blendFuncSource</key><real>5</real>"), "the value of blendFuncSource is unfit"},
    };
    for (const auto& [text, problem] : files) {
        const std::string path = folder.write("bad.plist", text);
        // The load runs in a child process, which exits with code 1, so the test itself goes on to
        // the next text. The pattern is matched against what the child writes to the error stream.
        EXPECT_EXIT(ParticleConfig::load(path), testing::ExitedWithCode(1),
                    std::string("The game's assets are damaged: /.*/bad.plist: ") + problem);
    }
}

using ParticleDrawing = support::DrawingFixture;

TEST_F(ParticleDrawing, ParticlesStayWithTheWorldTheParentOrTheEmitter) {
    const struct {
        PositionType type;
        // The squares leave at (10, 0) + (10, 20) = (20, 20). Free ones stay there. Relative ones
        // follow the parent's move up by 30 to (20, 50). Grouped ones also follow the emitter from
        // x 10 to 50 and end at (60, 50).
        Vec2 expected;
    } cases[] = {{PositionType::Free, {20, 20}}, {PositionType::Relative, {20, 50}}, {PositionType::Grouped, {60, 50}}};
    for (const auto& [type, expected] : cases) {
        auto* system = make<ParticleSystem>(squares());
        root->removeAllChildren();
        root->addChild(system);
        root->setPosition(10, 0);
        system->setPositionType(type);
        system->setPosition(10, 20);
        system->update(0.1f);

        root->setPositionY(30);
        system->setPositionX(50);
        system->setScaleX(2);
        render();
        // The later scale doubles the width of squares already in flight, so 10 by 10 becomes 20
        // by 10 around the same centre.
        EXPECT_EQ(boundsOf(kWhite), (Rect{expected - Vec2{10, 5}, {20, 10}}));
        // The ten squares share one texture and lie on top of each other, and go out together.
        EXPECT_EQ(screen.renderer().drawCalls(), 1);
    }
}

}  // namespace
}  // namespace engine
