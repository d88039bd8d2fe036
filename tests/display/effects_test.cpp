/*
 * Puts visual effects on a small node tree and checks which nodes end up with which shader state,
 * then does the same for particle systems and their settings. The material tests first write a
 * material file and keep the state it yields, since an effect is recognised by the sprite holding
 * that very object. Particle tests call update() by hand, so time passes only in the steps they
 * choose.
 */
#include "display/effects/effects_emitter.h"
#include "display/effects/material_system.h"
#include "display/effects/particle_utils.h"
#include "display/node_utils.h"
#include "display/nodes/render_node.h"
#include "display_fixture.h"
#include "records/base/particle.h"

namespace game {
namespace {

using engine::ShaderState;

struct Effects : testing::Test, TestLibrary {
    support::LogCapture log;
    EntityNode* node = box({40, 30});
    // The sprite lies two levels below the node, so an effect on the node arrives only if it is
    // carried down through the whole tree.
    Node* sprite = addNamed(addNamed(node, box({}), "inner"), RenderNode::create(), "sprite");

    // Writes the smallest material with that technique and returns its state. An effect whose file
    // was not written this way is missing, which one test relies on.
    std::shared_ptr<ShaderState> writeMaterial(const std::string& file, const std::string& technique) {
        const std::string path = "Materials/" + file + ".material";
        assets.write(path, "shader plain\nvec4 shade() { return texel(); }\nend\ntechnique " + technique +
                               " plain\nresolution 0 0\n");
        return MaterialSystem::getInstance().getTechnique(path, technique);
    }
};

TEST_F(Effects, GrayAndSepiaReachEverythingButLabelsAndComeOffAgain) {
    const Node* label = addNamed(node, engine::Label::create({}), "label");
    const auto gray = writeMaterial("effect_gray", "gray");
    const auto sepia = writeMaterial("effect_sepia", "sepia");

    // The last argument says whether the button goes along with the effect: false leaves it active
    // here, while true below switches it off with the effect and on again without it.
    NodeUtils::grayFx(node, true, false);
    EXPECT_EQ(sprite->getGLProgramState(), gray);
    EXPECT_EQ(label->getGLProgramState(), ShaderState::spriteDefault());
    EXPECT_TRUE(node->isActive());

    NodeUtils::sepiaFx(node, true, true);
    EXPECT_EQ(sprite->getGLProgramState(), sepia);
    EXPECT_FALSE(node->isActive());

    // Taking gray off clears the sepia that replaced it: the sprite returns to the default state,
    // not to an earlier effect.
    NodeUtils::grayFx(node, false, true);
    EXPECT_EQ(sprite->getGLProgramState(), ShaderState::spriteDefault());
    EXPECT_TRUE(node->isActive());

    node->setGLProgram(gray->getProgram());
    EXPECT_EQ(sprite->getGLProgramState()->getProgram(), gray->getProgram());
    EXPECT_EQ(label->getGLProgramState(), ShaderState::spriteDefault());
}

TEST_F(Effects, AMissingMaterialIsLoggedOnceAndTheButtonStillGoesOff) {
    const auto flickering = writeMaterial("effect_flickering", "flickering");
    EXPECT_TRUE(NodeUtils::flickeringFx(node, nullptr, false, false));
    EXPECT_FALSE(NodeUtils::flickeringFx(node, nullptr, true, false));

    // No gray material was written. The sprite keeps the flickering it had, the node still becomes
    // inactive, and the second attempt adds no further error.
    NodeUtils::grayFx(node, true, true);
    NodeUtils::grayFx(node, true, true);
    EXPECT_EQ(sprite->getGLProgramState(), flickering);
    EXPECT_FALSE(node->isActive());
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("effect_gray.material")));
}

TEST_F(Effects, RoundingIsToldTheNodesSize) {
    const auto rounding = writeMaterial("effects", "round_h");
    NodeUtils::roundHFx(node, false, false);
    EXPECT_EQ(sprite->getGLProgramState(), rounding);
    // The first uniform gets the size of the node the effect was put on, 40 by 30, not that of the
    // sprite that is drawn with it.
    EXPECT_EQ(std::get<Vec2>(rounding->getUniforms().at(0).value), (Vec2{40, 30}));
}

TEST_F(Effects, AnEmitterWaitsInItsParentUntilItIsStarted) {
    assets.write("stars.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>particleLifespan</key><real>1</real></dict></plist>)");
    EffectsEmitter* emitter = NodeUtils::init_emitter("stars.plist", sprite);
    // A missing file yields null and leaves the parent's children as they were, so the one emitter
    // is alone in the list below.
    EXPECT_EQ(NodeUtils::init_emitter("missing.plist", sprite), nullptr);
    ASSERT_THAT(sprite->getChildren(), testing::ElementsAre(emitter));
    emitter->update(0.1f);
    EXPECT_EQ(emitter->getParticleCount(), 0u);
    // Updates alone emit nothing; the emitter begins with this call.
    emitter->resetSystem();
    emitter->update(0.1f);
    EXPECT_GT(emitter->getParticleCount(), 0u);
}

TEST(ParticlesFromConfig, ANegativeRateSpreadsTheTotalOverTheDuration) {
    // A total of 50 over 2 seconds gives 25 a second. With duration 0 there is nothing to divide
    // by, so the rate is the total itself and the duration becomes -1, as it does for -3. Rates of
    // zero and above are kept.
    const struct {
        float rate, duration, expectedRate, expectedDuration;
    } cases[] = {{-1, 2, 25, 2}, {-1, 0, 50, -1}, {0, 2, 0, 2}, {7, -3, 7, -1}};
    for (const auto& each : cases) {
        ConfParticle conf;
        conf.total = 50;
        conf.emissionRate = each.rate;
        conf.duration = each.duration;
        const engine::ParticleConfig& config = ParticleUtils::createFromConfig(&conf)->getConfig();
        EXPECT_EQ(config.emissionRate, each.expectedRate);
        EXPECT_EQ(config.duration, each.expectedDuration);
    }
}

TEST(ParticlesFromConfig, ABurstLeavesItsParentWhenItIsOver) {
    ConfParticle conf;
    conf.emissionRate = 100;
    conf.duration = 0.1f;
    conf.life = 0.5f;
    engine::ParticleSystem* burst = addNamed(box({}), ParticleUtils::createFromConfig(&conf), "burst");
    burst->update(0.1f);
    EXPECT_GT(burst->getParticleCount(), 0u);
    // Emission lasts 0.1 seconds and a particle 0.5, so the last one is gone by 0.6. With the
    // first update these six make 0.7.
    for (int i = 0; i < 6; ++i) burst->update(0.1f);
    EXPECT_EQ(burst->getParent(), nullptr);
}

}  // namespace
}  // namespace game
