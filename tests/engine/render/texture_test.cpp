/*
 * Checks the way from picture bytes to pixels on a screen. Small files are written to a temporary
 * folder, some are altered byte by byte, and they go through Image, which reads a size from the
 * header or decodes, Texture, which can be made from bytes in memory, and the cache, which shares
 * one texture per path. Bad bytes in memory give null or a message, while a damaged file ends the
 * process, which the tests watch in a child process. The last tests draw offscreen to show when a
 * file is read and when its pixels are reused.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include <jpeglib.h>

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
using namespace std::string_view_literals;

class Textures : public testing::Test {
protected:
    std::string savePng(const char* name, PixelSize size, Rgba color = {}) {
        EXPECT_TRUE(Image(size, color).savePng(folder.path(name)));
        return folder.path(name);
    }

    std::string saveJpeg(const char* name, PixelSize size, Rgba color = {}) {
        // SDL_image saves from a surface, so the colour goes by way of source.png in the same
        // folder, which the next call overwrites. At quality 100 a flat colour comes back nearly
        // unchanged.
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
    // The @2x mark right before the extension halves the size in points, 40 x 20 to 20 x 10;
    // elsewhere in the name it counts for nothing.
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
    // Colours are multiplied by alpha: 255 * 128 / 255 is 128, and 100 * 128 / 255 is 50.2, kept
    // as 50.
    EXPECT_EQ(image->at(1, 1), (Rgba{128, 50, 0, 128}));
}

TEST_F(Textures, AMissingFileOrABadDownloadGivesAnErrorAndNull) {
    EXPECT_EQ(cache.addImage(folder.path("missing.png")), nullptr);
    EXPECT_THAT(log.lines("missing.png"), SizeIs(1));
    EXPECT_EQ(Texture::createFromMemory("<html>"), nullptr);
    EXPECT_THAT(log.errors(), SizeIs(2));
    EXPECT_EQ(Texture::createFromMemory(*runtime::readFile(savePng("whole.png", {64, 64})))->getPixelSize(),
              (PixelSize{64, 64}));
}

/// Writes `value` big-endian over `length` bytes from `at`.
void putNumber(std::string& bytes, size_t at, uint32_t value, size_t length) {
    // The multiplication binds before the shift: 4608, or 0x1200, over two bytes gives 0x12 and
    // then 0x00. Bytes are overwritten in place, so `at + length` must lie within the string.
    for (size_t i = 0; i < length; ++i) bytes[at + i] = static_cast<char>(value >> 8 * (length - 1 - i));
}

/// A picture whose header claims another size, which its pixels no longer fill.
std::string claiming(std::string picture, PixelSize size) {
    if (picture.starts_with("\x89PNG")) {
        // The width follows the signature, the chunk's length and its name: 8 + 4 + 4 is 16. The
        // header's checksum stays as it was, so it no longer matches.
        putNumber(picture, 16, size.width, 4);
        putNumber(picture, 20, size.height, 4);
    } else {
        // Looks for a baseline header, FF C0, so the JPEG must have one. After the marker, the
        // length and the sample precision (2 + 2 + 1 bytes) comes the height, and then the width.
        const size_t frame = picture.find("\xff\xc0");
        putNumber(picture, frame + 5, size.height, 2);
        putNumber(picture, frame + 7, size.width, 2);
    }
    return picture;
}

/// The JPEG with its first frame header's marker made `marker`.
std::string withFrameKind(std::string jpeg, uint8_t marker) {
    // The coded pixels stay those of a baseline picture. A size must be claimed before this call,
    // not after it, because claiming() finds the header by the marker that is replaced here.
    jpeg[jpeg.find("\xff\xc0") + 1] = static_cast<char>(marker);
    return jpeg;
}

/// The JPEG with `inserted` put before its first frame header.
std::string beforeFrame(const std::string& jpeg, std::string_view inserted) {
    const size_t frame = jpeg.find("\xff\xc0");
    return jpeg.substr(0, frame).append(inserted).append(jpeg.substr(frame));
}

/// The JPEG with `inserted` put right after its start marker.
std::string afterStart(const std::string& jpeg, std::string_view inserted) {
    return jpeg.substr(0, 2).append(inserted).append(jpeg.substr(2));
}

/// The JPEG with a copy of its scan header after its start marker, before its frame header.
std::string withScanFirst(const std::string& jpeg) {
    const size_t scan = jpeg.find("\xff\xda");
    // The length is big-endian and counts its own two bytes but not the marker, hence 2 + length
    // below: 14 bytes for a length of 12. Without the casts a signed char of 0x80 or more would
    // spoil the sum.
    const size_t length = static_cast<uint8_t>(jpeg[scan + 2]) << 8 | static_cast<uint8_t>(jpeg[scan + 3]);
    return afterStart(jpeg, jpeg.substr(scan, 2 + length));
}

/// A grey JPEG of a kind that SDL_image does not write.
std::string encodeJpeg(PixelSize size, bool progressive, bool arithmetic) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    // A null buffer makes libjpeg allocate one with malloc, which is the caller's to free.
    unsigned char* encoded = nullptr;
    unsigned long encodedSize = 0;
    jpeg_mem_dest(&jpeg, &encoded, &encodedSize);
    jpeg.image_width = size.width;
    jpeg.image_height = size.height;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before them. They also reset
    // progression and arithmetic coding, so those are chosen after them.
    jpeg_set_defaults(&jpeg);
    if (progressive) jpeg_simple_progression(&jpeg);
    jpeg.arith_code = arithmetic;
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(3 * size.width, 128);
    for (JSAMPROW rows[] = {row.data()}; jpeg.next_scanline < jpeg.image_height;) jpeg_write_scanlines(&jpeg, rows, 1);
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // Read after jpeg_finish_compress, which settles the buffer's address and size. Destroying the
    // compressor leaves the buffer alive, so it is freed separately once copied.
    std::string bytes(reinterpret_cast<const char*>(encoded), encodedSize);
    std::free(encoded);
    return bytes;
}

/// A PNG with a background chunk after its header, whose length claims `length` bytes where 6 follow.
std::string withBackground(const std::string& png, uint32_t length) {
    // The signature takes 8 bytes and the header chunk 25: length 4, name 4, data 13, checksum 4.
    constexpr size_t kAfterHeader = 33;
    std::string chunk(4, '\0');
    putNumber(chunk, 0, length, 4);
    chunk += "bKGD" + std::string(6, '\0') + "CRC!";
    return png.substr(0, kAfterHeader) + chunk + png.substr(kAfterHeader);
}

TEST_F(Textures, APictureIsRefusedBeforeItIsDecodedIfItsHeaderShowsItCannotBeOne) {
    const std::string png = *runtime::readFile(savePng("whole.png", {8, 8}));
    const std::string jpeg = *runtime::readFile(saveJpeg("whole.jpg", {8, 8}));
    // The messages below quote this limit of 16384, and a side of 16385 is the first one over it.
    ASSERT_EQ(Image::largestSide(), 1 << 14) << "without GL";
    // Cutting 12 bytes off the PNG removes its closing chunk, which has no data. Cutting the JPEG
    // 8 bytes into its frame header leaves the height whole but only half of the width. A scan or
    // end marker before the frame header ends the search for it, and C4, C8 and CC lie among the
    // frame markers but start no frame.
    const std::pair<std::string, const char*> cases[] = {
        {"", "it is no PNG or JPEG picture"},
        {"<html>", "it is no PNG or JPEG picture"},
        {png.substr(0, 60), "the length of its chunk at byte 33 runs past its end"},
        {png.substr(0, png.size() - 12), "it ends before its last chunk"},
        {withBackground(png, 0x100000), "the length of its chunk at byte 33 runs past its end"},
        {png.substr(0, 12) + "IHDX" + png.substr(16), "it does not start with its header"},
        {claiming(png, {0, 8}), "its header declares no pixels"},
        {claiming(png, {63015, 4608}),
         "its header claims 63015 x 4608 pixels, more than a texture holds (16384 on a side)"},
        {claiming(png, {1, 16385}), "its header claims 1 x 16385 pixels"},
        {claiming(jpeg, {63015, 4608}), "its header claims 63015 x 4608 pixels"},
        {afterStart(claiming(jpeg, {1, 16385}), "\xff\xff"), "its header claims 1 x 16385 pixels"},
        {withFrameKind(claiming(jpeg, {20000, 8}), 0xc9), "its header claims 20000 x 8 pixels"},
        {jpeg.substr(0, jpeg.find("\xff\xc0") + 8), "it has no frame header"},
        {withScanFirst(jpeg), "it has no frame header"},
        {afterStart(jpeg, "\xff\xd9"), "it has no frame header"},
        {withFrameKind(jpeg, 0xc4), "it has no frame header"},
        {withFrameKind(jpeg, 0xc8), "it has no frame header"},
        {withFrameKind(jpeg, 0xcc), "it has no frame header"},
    };
    for (const auto& [bytes, problem] : cases) {
        std::string found;
        EXPECT_EQ(Image::decode(bytes, Image::largestSide(), found), std::nullopt) << problem;
        EXPECT_THAT(found, testing::StartsWith(problem));
        EXPECT_EQ(Image::peekSize(bytes), std::nullopt) << problem;
    }
    std::string problem;
    // The limit itself is allowed: 8 lets a side of 8 through, 7 does not. With a height of 9 and
    // a limit of 9 the header passes, so the failure comes from the decoder and is worded
    // differently.
    EXPECT_EQ(Image::decode(png, 8, problem).value().size(), (PixelSize{8, 8}));
    EXPECT_EQ(Image::decode(png, 7, problem), std::nullopt);
    EXPECT_EQ(problem, "its header claims 8 x 8 pixels, more than a texture holds (7 on a side)");
    EXPECT_EQ(Image::decode(claiming(png, {8, 9}), 9, problem), std::nullopt);
    EXPECT_THAT(problem, testing::StartsWith("it cannot be decoded: "));
}

TEST_F(Textures, AJpegIsDecodedWhateverItsKindAndTheBytesBetweenOrAfterItsSegments) {
    const std::string jpeg = *runtime::readFile(saveJpeg("whole.jpg", {8, 8}));
    const std::string progressive = encodeJpeg({8, 8}, true, false);
    const std::string arithmetic = encodeJpeg({8, 8}, false, true);
    const std::string both = encodeJpeg({8, 8}, true, true);
    // C2 is progressive, C9 arithmetic-coded and CA both. Without these checks, an encoder that
    // ignored a setting would leave the cases below trying another kind than they name.
    ASSERT_NE(progressive.find("\xff\xc2"), std::string::npos);
    ASSERT_NE(arithmetic.find("\xff\xc9"), std::string::npos);
    ASSERT_NE(both.find("\xff\xca"), std::string::npos);
    std::string after(64, '\0');
    std::iota(after.begin(), after.end(), '\0');
    // The sv suffix keeps the zero bytes, at which a plain C string would end. The markers 01 and
    // D3 carry no length, and a length counts its own two bytes, so 0 is too small.
    const std::pair<std::string, const char*> cases[] = {
        {jpeg + after, "64 bytes after its end marker"},
        {jpeg.substr(0, jpeg.size() - 2), "no end marker, which the decoder makes up"},
        {afterStart(jpeg, "\xff"), "a fill byte before its first marker"},
        {beforeFrame(jpeg, "\xff\xff\xff"), "fill bytes before its frame header"},
        {afterStart(jpeg, "\xff\x01\xff\xd3"), "markers that stand alone"},
        {beforeFrame(jpeg, "junk\xff\x00"sv), "stray bytes, which the decoder only warns of"},
        {afterStart(jpeg, "\xff\xfe\x00\x00"sv), "a comment whose length counts less than itself"},
        {progressive, "progressive"},
        {arithmetic, "arithmetic-coded"},
        {both, "progressive and arithmetic-coded"},
    };
    for (const auto& [bytes, what] : cases) {
        std::string problem;
        EXPECT_EQ(Image::peekSize(bytes), (PixelSize{8, 8})) << what;
        const auto image = Image::decode(bytes, 8, problem);
        EXPECT_EQ(image ? image->size() : PixelSize{}, (PixelSize{8, 8})) << what << ": " << problem;
        EXPECT_EQ(Image::decode(bytes, 7, problem), std::nullopt) << what;
        EXPECT_EQ(problem, "its header claims 8 x 8 pixels, more than a texture holds (7 on a side)") << what;
    }
}

TEST_F(Textures, AJpegWithAFrameHeaderIsLeftToTheDecoderWhichMayRefuseIt) {
    const std::string jpeg = *runtime::readFile(saveJpeg("whole.jpg", {8, 8}));
    for (uint8_t kind : {0xc1, 0xc2, 0xc3, 0xc5, 0xc6, 0xc7, 0xc9, 0xca, 0xcb, 0xcd, 0xce, 0xcf}) {
        const std::string bytes = withFrameKind(jpeg, kind);
        EXPECT_EQ(Image::peekSize(bytes), (PixelSize{8, 8})) << int{kind};
        std::string problem;
        const auto image = Image::decode(bytes, 8, problem);
        if (image) {
            EXPECT_EQ(image->size(), (PixelSize{8, 8})) << int{kind};
        } else {
            // Either outcome is accepted for these kinds, but a refusal must come from the decoder
            // and not from the header check.
            EXPECT_THAT(problem, testing::StartsWith("it cannot be decoded: ")) << int{kind};
        }
    }
    std::string problem;
    EXPECT_TRUE(Image::decode(withFrameKind(jpeg, 0xc1), 8, problem))
        << "An extended frame of 8-bit samples is coded as a baseline one";
    EXPECT_FALSE(Image::decode(withFrameKind(jpeg, 0xc3), 8, problem)) << "The scan is no lossless one";

    // A header that leaves a side to a later marker gives no size to lay out with, and SDL_image's decoder refuses it,
    // as it does a second start marker.
    const std::pair<std::string, std::optional<PixelSize>> others[] = {
        {claiming(jpeg, {8, 0}), std::nullopt},
        {claiming(jpeg, {0, 8}), std::nullopt},
        {afterStart(jpeg, "\xff\xd8"), PixelSize{8, 8}},
    };
    for (const auto& [bytes, size] : others) {
        EXPECT_EQ(Image::peekSize(bytes), size);
        EXPECT_EQ(Image::decode(bytes, 8, problem), std::nullopt);
        EXPECT_THAT(problem, testing::StartsWith("it cannot be decoded: "));
    }
}

TEST_F(Textures, ADamagedFileOfTheGameStopsItWithALineThatNamesTheFile) {
    const std::string png = *runtime::readFile(savePng("whole.png", {8, 8}));
    const std::string jpeg = *runtime::readFile(saveJpeg("whole.jpg", {8, 8}));
    const std::pair<std::string, std::string> files[] = {
        {folder.write("atlas.png", withBackground(png, 0x100000)), "chunk at byte 33 runs past its end"},
        {folder.write("empty.png", ""), "it is no PNG or JPEG picture"},
        {folder.write("backdrop.jpg", claiming(jpeg, {63015, 4608})), "claims 63015 x 4608 pixels"},
        {folder.write("heightless.jpg", claiming(jpeg, {8, 0})), "it cannot be decoded: "},
    };
    for (const auto& [path, problem] : files) {
        const std::string name = path.substr(folder.path().size());
        EXPECT_EXIT(cache.addImage(path), testing::ExitedWithCode(1),
                    "The game's assets are damaged: /.*/" + name + ": .*" + problem);
    }
}

TEST_F(Textures, ABackdropThatOnlyTheDecoderRefusesStopsTheGameWhenFirstDrawn) {
    support::Offscreen screen({20, 20});
    const std::string path =
        folder.write("lossless.jpg", withFrameKind(*runtime::readFile(saveJpeg("whole.jpg", {8, 8})), 0xc3));
    // Loading and drawing both run in the child process. The header gives a size of 8 x 8, but its
    // marker C3 announces lossless coding, which the scan does not have.
    EXPECT_EXIT(screen.render(*makeRef<Sprite>(cache.addImage(path))), testing::ExitedWithCode(1),
                "The game's assets are damaged: /.*/lossless.jpg: it cannot be decoded: ");
}

TEST_F(Textures, AreCachedOnceUntilRemoved) {
    const std::string path = savePng("a.png", {4, 4});
    const auto texture = cache.addImage(path);
    // A detour through lib leads to the same key, and so to the same texture. An image offered
    // under a key already in use is ignored in favour of the cached texture.
    EXPECT_EQ(cache.addImage(folder.path("lib/../a.png")), texture);
    EXPECT_EQ(cache.addImage(Image({1, 1}), path), texture);

    cache.removeTexture(texture);
    EXPECT_EQ(cache.getTextureForKey(path), nullptr);
    // `texture` still holds the removed object, so a newly loaded one cannot come to lie at the
    // same address.
    EXPECT_NE(cache.addImage(path), texture);
}

TEST_F(Textures, LoadInTheBackgroundAndAlwaysAnswerLater) {
    const std::string path = savePng("a.png", {4, 4});
    std::vector<std::shared_ptr<Texture>> answers;
    const auto request = [&](const std::string& file) {
        const size_t before = answers.size();
        cache.addImageAsync(file, [&](auto texture) { answers.push_back(texture); });
        // Nothing may have been answered yet, not even for a texture that is already in the cache.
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
    // The first screen and its renderer are gone before the second is made, so the texture must be
    // able to supply its pixels again.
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

    // Both files change on disk, but drawing the cached backdrop still gives red until the scene
    // changes. After that the JPEG is read again and the PNG is not.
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
    // Rehearsing takes place inside a frame, yet must leave all of its 400 pixels black.
    cache.rehearse(renderer);
    renderer.endFrame();
    const Image frame = renderer.readFrame();
    EXPECT_THAT(std::vector(frame.data(), frame.data() + 20 * 20), testing::Each(Rgba{0, 0, 0}));

    // Reading the emptied file again would fail, so a red pixel shows that the rehearsal had
    // already handed the pixels over.
    folder.write("red.png", "");  // GL has the pixels by now.
    EXPECT_THAT(screen.render(*sprite).at(10, 10), isNear({255, 0, 0}));
}

}  // namespace
}  // namespace engine
