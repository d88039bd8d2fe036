#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "runtime/files.h"
#include "support/engine/offscreen.h"
#include "support/engine/stage.h"
#include "support/runtime/log_capture.h"
#include "support/runtime/temp_folder.h"
#include "support/runtime/threads.h"

namespace engine {
namespace {

using support::isNear;
using testing::SizeIs;

class Textures : public testing::Test {
protected:
    std::string savePng(const char* name, PixelSize size, Rgba color = {}) {
        EXPECT_TRUE(Image(size, color).savePng(folder.path(name)));
        return folder.path(name);
    }

    std::string saveJpeg(const char* name, PixelSize size, Rgba color = {}) {
        SDL_Surface* picture = IMG_Load(savePng("source.png", size, color).c_str());
        IMG_SaveJPG(picture, folder.path(name).c_str(), 100);
        SDL_FreeSurface(picture);
        return folder.path(name);
    }

    support::TempFolder folder;
    support::LogCapture log;
    TextureCache& cache = TextureCache::getInstance();
};

TEST_F(Textures, KnowTheirSizeInPointsWithoutGl) {
    EXPECT_EQ(cache.addImage(savePng("plain.png", {40, 20}))->getContentSize(), (Size{40, 20}));
    EXPECT_EQ(cache.addImage(savePng("dense@2x.png", {40, 20}))->getContentSize(), (Size{20, 10}));
    EXPECT_EQ(cache.addImage(savePng("not@2x.really.png", {40, 20}))->getContentSize(), (Size{40, 20}));
}

TEST_F(Textures, AJpegTellsItsSizeWithoutBeingDecoded) {
    const std::string jpeg = runtime::readFile(saveJpeg("wide.jpg", {300, 20})).value();
    EXPECT_EQ(Image::peekSize(jpeg), (PixelSize{300, 20}));
    EXPECT_EQ(Image::decode(jpeg).value().size(), (PixelSize{300, 20}));
    EXPECT_EQ(Image::peekSize(jpeg.substr(0, 10) + "\xff\xd9"), std::nullopt);
}

TEST_F(Textures, ArePremultipliedAtLoad) {
    const auto image = Image::load(savePng("glass.png", {2, 2}, {255, 100, 0, 128}));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->at(1, 1), (Rgba{128, 50, 0, 128}));
}

TEST_F(Textures, ABadFileGivesAnErrorAndNull) {
    const std::string png = *runtime::readFile(savePng("whole.png", {64, 64}));
    for (const std::string& path :
         {folder.path("missing.png"), folder.write("empty.png", ""), folder.write("text.png", "no picture"),
          folder.write("cut.png", png.substr(0, 60))}) {
        log.clear();
        EXPECT_EQ(cache.addImage(path), nullptr);
        EXPECT_THAT(log.lines(path), SizeIs(1));
    }
    EXPECT_EQ(Texture::createFromMemory("<html>"), nullptr);
    EXPECT_EQ(Texture::createFromMemory(png)->getPixelSize(), (PixelSize{64, 64}));
}

TEST_F(Textures, AreCachedOnceUntilRemoved) {
    const std::string path = savePng("a.png", {4, 4});
    const auto texture = cache.addImage(path);
    EXPECT_EQ(cache.addImage(folder.path("lib/../a.png")), texture);
    EXPECT_EQ(cache.addImage(Image({1, 1}), path), texture);

    cache.removeTexture(texture);
    EXPECT_EQ(cache.getTextureForKey(path), nullptr);
    EXPECT_NE(cache.addImage(path), texture);
}

TEST_F(Textures, LoadInTheBackgroundAndAlwaysAnswerLater) {
    const std::string path = savePng("a.png", {4, 4});
    std::vector<std::shared_ptr<Texture>> answers;
    const auto request = [&](const std::string& file) {
        const size_t before = answers.size();
        cache.addImageAsync(file, [&](auto texture) { answers.push_back(texture); });
        EXPECT_THAT(answers, SizeIs(before));
    };

    request(path);
    request(path);
    support::finishBackgroundJobs();
    request(path);
    support::finishBackgroundJobs();
    request(folder.path("missing.png"));
    support::finishBackgroundJobs();

    const auto texture = cache.getTextureForKey(path);
    ASSERT_TRUE(texture);
    EXPECT_THAT(answers, testing::ElementsAre(texture, texture, texture, nullptr));
}

TEST_F(Textures, AFileLoadedWithoutGlCanBeDrawnByOneRendererAfterAnother) {
    const auto sprite = makeRef<Sprite>(cache.addImage(savePng("red.png", {20, 20}, {255, 0, 0, 255})));
    sprite->setPosition(10, 10);
    for (int run = 0; run < 2; ++run) {
        support::Offscreen screen({20, 20});
        EXPECT_THAT(screen.render(*sprite).at(10, 10), isNear({255, 0, 0, 255}));
    }
}

TEST_F(Textures, OnlyABackdropIsReadAgainAfterTheSceneHasChanged) {
    constexpr Rgba kRed{255, 0, 0}, kBlue{0, 0, 255};
    support::Offscreen screen({20, 20});
    support::Stage stage;
    const auto backdrop = cache.addImage(saveJpeg("backdrop.jpg", {40, 40}, kRed));
    const auto atlas = cache.addImage(savePng("atlas.png", {40, 40}, kRed));
    const auto colorOf = [&](const auto& texture) { return screen.render(*makeRef<Sprite>(texture)).at(10, 10); };
    EXPECT_THAT(colorOf(backdrop), isNear(kRed));
    EXPECT_THAT(colorOf(atlas), isNear(kRed));

    saveJpeg("backdrop.jpg", {40, 40}, kBlue);
    savePng("atlas.png", {40, 40}, kBlue);
    EXPECT_THAT(colorOf(backdrop), isNear(kRed));
    stage.scene();
    EXPECT_THAT(colorOf(backdrop), isNear(kBlue));
    EXPECT_THAT(colorOf(atlas), isNear(kRed));
}

TEST_F(Textures, AreRehearsedWithoutATrace) {
    const std::string path = savePng("red.png", {40, 40}, {255, 0, 0});
    const auto sprite = makeRef<Sprite>(cache.addImage(path));
    support::Offscreen screen({20, 20});
    Renderer& renderer = screen.renderer();
    renderer.beginFrame({0, 0, 20, 20}, {20, 20});
    cache.rehearse(renderer);
    renderer.endFrame();
    const Image frame = renderer.readFrame();
    EXPECT_THAT(std::vector(frame.data(), frame.data() + 20 * 20), testing::Each(Rgba{0, 0, 0}));

    folder.write("red.png", "");  // GL has the pixels by now.
    EXPECT_THAT(screen.render(*sprite).at(10, 10), isNear({255, 0, 0}));
}

}  // namespace
}  // namespace engine
