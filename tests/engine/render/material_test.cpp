/*
 * Checks how a text of shaders and techniques becomes a material, and what sprites drawn with its
 * techniques look like. The first tests need no screen: bad text given to the parser yields an
 * error and null, while a malformed file on disk ends the process. The later ones share a fixture
 * with a node tree and a screen: they hang a technique's state on a sprite, render, read single
 * pixels back, and look in the captured log for reports.
 */
#include "engine/render/material.h"

#include <gmock/gmock.h>

#include "support/engine/drawing_fixture.h"
#include "support/runtime/log_capture.h"
#include "support/runtime/temp_folder.h"

namespace engine {
namespace {

using namespace support::colors;
using support::isNear;
using testing::IsEmpty;
using testing::SizeIs;

// Warm and cold give one shader different values, so a test can tell whether they share uniforms.
// The last shader parses but cannot compile, since parsing does not look into shader code.
constexpr const char* kPaints = R"(
# Two techniques of one shader.
shader paint
    uniform float red;
    uniform vec2 rest;
    vec4 shade() { return vec4(red, rest, 1.0); }
end
technique warm paint   # Comments may follow.
    red 1
    rest 0.5 0
    unused 3
technique cold paint
    red 0
    rest 0 1
shader broken
    vec4 shade() { return nonsense; }
end
technique broken broken
)";

TEST(MaterialFiles, ABadOneGivesAnErrorAndNull) {
    const std::string shader = "shader s\nend\n";
    for (const std::string& text :
         {std::string(), std::string("shader s\n"), std::string("speed 1\n"), shader + "technique t other\n",
          shader + "technique t\n", shader + "technique t s\ntechnique t s\n", shader + "technique t s\nu 1x\n",
          shader + "technique t s\nu 1 2 3\n"}) {
        // A fresh capture for each text keeps the expected count at one error per failure.
        support::LogCapture log;
        EXPECT_EQ(Material::parse(text, "test"), nullptr) << text;
        EXPECT_THAT(log.errors(), SizeIs(1)) << text;
    }
    support::LogCapture log;
    EXPECT_EQ(Material::createWithFilename("Materials/none.material"), nullptr);
    EXPECT_THAT(log.errors(), SizeIs(1));
}

TEST(MaterialFiles, AMalformedFileOfTheGameStopsItWithALineThatNamesTheFile) {
    support::TempFolder folder;
    const std::string path = folder.write("effect_gray.material", "shader s\nend\ntechnique gray s\nlight 1x\n");
    // The damaged line is the fourth: two lines of shader, one of technique, then the value 1x.
    // EXPECT_EXIT runs the call in a child process, so the test itself goes on.
    EXPECT_EXIT(Material::createWithFilename(path), testing::ExitedWithCode(1),
                "The game's assets are damaged: /.*/effect_gray.material: line 4: a uniform takes one number or two");
}

class Materials : public support::DrawingFixture {
protected:
    /// A sprite that covers the screen, drawn with one of the game's own techniques.
    ShaderState& addEffect(const std::string& file, const char* technique, Rgba color) {
        // The material goes out of scope on return, so the state is fetched back from the sprite,
        // which stays in the tree until the next call empties it.
        const auto material = Material::createWithFilename(VOSKARIN_MATERIALS + file + ".material");
        root->removeAllChildren();
        Sprite* sprite = addSprite(color);
        sprite->setGLProgramState(material->getTechnique(technique));
        return *sprite->getGLProgramState();
    }

    support::LogCapture log;
};

TEST_F(Materials, TechniquesKeepTheirOwnUniformsAndIgnoreUnknownOnes) {
    const auto material = Material::parse(kPaints, "paints");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->getTechnique("other"), nullptr);
    addSprite(kWhite)->setGLProgramState(material->getTechnique("warm"));
    Sprite* right = addSprite(kWhite);
    right->setPositionX(100);
    right->setGLProgramState(material->getTechnique("cold"));

    // Changes cold after both sprites have their states. Its red of 0.5 becomes 128, while a float
    // offered to the vec2 `rest` is ignored, so 0 and 1 still give green 0 and blue 255. Warm
    // keeps 1, 0.5 and 0, hence 255, 128, 0.
    material->getTechnique("cold")->setUniformFloat("red", 0.5f);
    material->getTechnique("cold")->setUniformFloat("rest", 7);
    material->getTechnique("cold")->setUniformVec2("unknown", {});
    render();
    EXPECT_THAT(at(25, 50), isNear({255, 128, 0}));
    EXPECT_THAT(at(75, 50), isNear({128, 0, 255}));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Materials, AShaderThatDoesNotCompileIsReportedOnceAndDrawnPlain) {
    addSprite(kGreen)->setGLProgramState(Material::parse(kPaints, "paints")->getTechnique("broken"));
    render();
    render();
    EXPECT_THAT(at(50, 50), isNear(kGreen));
    EXPECT_THAT(log.lines("broken of paints"), SizeIs(1));
}

TEST_F(Materials, AShaderOfTheGamesFileThatDoesNotCompileStopsTheGameWhenFirstDrawn) {
    support::TempFolder folder;
    const std::pair<const char*, const char*> shaders[] = {
        {"vec4 shade() { return nonsense; }", "nonsense"},
        {"vec4 shades() { return vec4(1.0); }", "shade"},  // Compiles alone, but the program cannot be linked.
    };
    for (const auto& [source, fault] : shaders) {
        const std::string path = folder.write("effect_gray.material",
                                              std::string("shader paint\n") + source + "\nend\ntechnique gray paint\n");
        // Loading succeeds here, in the test's own process; the fault comes out when render()
        // first needs the shader.
        addSprite(kGreen)->setGLProgramState(Material::createWithFilename(path)->getTechnique("gray"));
        EXPECT_EXIT(render(), testing::ExitedWithCode(1),
                    std::string("The game's assets are damaged: /.*/effect_gray.material: the shader paint does not "
                                "compile: .*") +
                        fault);
    }
}

TEST_F(Materials, TheGamesEffectsLookAsTheyShould) {
    addEffect("effect_gray", "gray", kGreen);
    render();
    EXPECT_THAT(at(50, 50), isNear({150, 150, 150}));

    addEffect("effect_sepia", "sepia", kGreen);
    render();
    EXPECT_THAT(at(50, 50), isNear({180, 150, 108}));

    ShaderState& flickering = addEffect("effect_flickering", "flickering", kBlue);
    render();
    EXPECT_THAT(at(50, 50), isNear(kBlue));
    flickering.setUniformFloat("u_ctime", 0.094f);
    render();
    EXPECT_GT(at(50, 50).r, 190) << "the glint is halfway across";
    EXPECT_THAT(at(95, 5), isNear(kBlue));

    addEffect("effect_glow", "green", {100, 100, 100, 100});
    render();
    const Rgba halo = at(50, 50);
    EXPECT_GT(halo.g, 3 * std::max(halo.r, halo.b));
    // No uniform is set here: the renderer's own clock moves the pulse, and 0.4 more must darken
    // the green by over 20 levels.
    screen.renderer().advanceTime(0.4f);
    render();
    EXPECT_LT(at(50, 50).g, halo.g - 20) << "it pulses";

    // The corner at (2, 2) is cut away, but the edges next to it, at (30, 2) and (2, 50), must
    // stay.
    addEffect("effects", "round_h", kRed).setUniformVec2("resolution", {200, 100});
    render();
    EXPECT_THAT(at(2, 2), isNear(kBlack));
    EXPECT_THAT(at(30, 2), isNear(kRed));
    EXPECT_THAT(at(2, 50), isNear(kRed));

    EXPECT_THAT(log.errors(), IsEmpty());
}

}  // namespace
}  // namespace engine
