// A frame like the one before it, with things moving, costs the renderer no memory.
#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/particles/particle_system.h"
#include "engine/render/clipping_node.h"
#include "engine/render/color_layer.h"
#include "engine/render/draw_node.h"
#include "engine/render/material.h"
#include "engine/render/motion_streak.h"
#include "engine/text/label.h"
#include "engine/widgets/layout.h"
#include "support/engine/drawing_fixture.h"

// The sanitizers count allocations their own way, and keep their own operator new.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VOSKARIN_KEEPS_OPERATOR_NEW
#endif
#endif

namespace {

// Counts calls of the operator new below, from whatever thread, so a test compares two readings.
// It is initialized at compile time, so allocations made before main can be counted too.
std::atomic<long> allocations = 0;

}  // namespace

#ifndef VOSKARIN_KEEPS_OPERATOR_NEW
// Replaces the global allocator of the whole test program. The library's default array form calls
// this one, so arrays are counted as well.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken here for running out of memory, so an empty
    // request asks for one byte.
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

// Blocks come from malloc above, so they must go back through free.
void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#endif

namespace engine {
namespace {

using namespace support::colors;

class SteadyFrame : public support::DrawingFixture {
protected:
    /// Sprites of one texture, a masked and an unmasked layer, a shape, text with effects, particles, a cut-off layout
    /// with a lifted sprite, a sprite beneath all, one with a shader of its own, and a streak.
    void buildBusyTree() {
        const auto texture = std::make_shared<Texture>(Image({4, 4}, kRed));
        for (int i = 0; i < 50; ++i) {
            sprites.push_back(make<Sprite>(texture));
            root->addChild(sprites.back());
        }

        auto* disc = make<DrawNode>();
        disc->drawDot({50, 50}, 30, {1, 1, 1, 1});
        auto* masked = make<ClippingNode>(disc);
        masked->setInverted(true);
        masked->addChild(make<ColorLayer>(kBlue, Size{100, 100}));
        root->addChild(masked);
        root->addChild(make<ColorLayer>(Rgba{0, 255, 0, 100}, Size{30, 30}));

        Label* label = Label::create({"", 14}, "Уровень 12", {90, 0});
        label->enableOutline(kBlack, 2);
        label->enableShadow(kBlack, {1, -1}, 1);
        label->setPosition(50, 20);
        root->addChild(label);

        ParticleConfig config;
        config.emissionRate = 50;
        config.life = {2};
        config.startSize = {6};
        config.startColor = {{1, 1, 1, 1}};
        auto* particles = make<ParticleSystem>(config);
        particles->setPosition(50, 80);
        // One second at 50 a second, with a life of 2, leaves particles alive for the frames that
        // follow.
        particles->update(1);
        root->addChild(particles);

        auto* cutOff = make<Layout>();
        cutOff->setContentSize({40, 40});
        cutOff->setClippingEnabled(true);
        root->addChild(cutOff);
        auto* lifted = make<Sprite>(std::make_shared<Texture>(Image({4, 4}, kGreen)));
        lifted->setGlobalZOrder(3);
        cutOff->addChild(lifted);
        auto* beneath = make<Sprite>(std::make_shared<Texture>(Image({4, 4}, kBlue)));
        beneath->setGlobalZOrder(-1);
        root->addChild(beneath);

        // Kept in a member so that the test can change the uniform between frames; the material
        // itself is gone after this line.
        shaded = Material::parse(kRedShader, "red")->getTechnique("red");
        auto* tinted = make<Sprite>(texture);
        tinted->setGLProgramState(shaded);
        root->addChild(tinted);

        auto* streak = make<MotionStreak>(1.f, 1.f, 4.f, Rgb{255, 255, 255}, nullptr);
        root->addChild(streak);
        // Ten steps of 5, from x 0 to 45 and 0.01 seconds apart, give the streak a trail to draw.
        for (int joint = 0; joint < 10; ++joint) {
            streak->setPosition(static_cast<float>(joint) * 5, 10);
            streak->update(0.01f);
        }
    }

    void moveSprites(float phase) {
        for (Node* sprite : sprites) {
            // The sprites stand 0.3 radians apart on a circle of radius 40 about (50, 50). At
            // phase 0 the first one is at about (62, 88), with a rotation of 18.
            phase += 0.3f;
            sprite->setPosition(50 + 40 * std::sin(phase), 50 + 40 * std::cos(phase));
            sprite->setRotation(phase * 60);
        }
    }

    static constexpr const char* kRedShader = R"(
shader red
    uniform float red;
    vec4 shade() { return vec4(red, 0.0, 0.0, 1.0); }
end
technique red red
    red 1
)";

    // Plain pointers that own nothing, so they are good only while the nodes live.
    std::vector<Node*> sprites;
    std::shared_ptr<ShaderState> shaded;
};

TEST_F(SteadyFrame, AllocatesNothingInTheRenderer) {
#ifdef VOSKARIN_KEEPS_OPERATOR_NEW
    GTEST_SKIP() << "the sanitizer's allocator cannot be counted here";
#endif
    const long beforeBuilding = allocations.load();
    buildBusyTree();
    // If the replaced operator were not in use, the count would stand still and the check at the
    // end would pass for nothing.
    ASSERT_GT(allocations.load(), beforeBuilding) << "the count misses allocations";
    // Two frames, at phases 0 and 1, let the renderer grow whatever it keeps from one frame to the
    // next.
    for (float phase = 0; phase < 2; ++phase) {
        moveSprites(phase);
        shaded->setUniformFloat("red", phase / 2);
        screen.draw(*root);
    }
    // The third frame differs too, in positions and in the uniform, which goes from 0.5 to 1.
    // These changes come before the reading, so that only the drawing is counted.
    moveSprites(2);
    shaded->setUniformFloat("red", 1);
    const long before = allocations.load();
    screen.draw(*root);
    EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
}  // namespace engine
