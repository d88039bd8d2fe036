/*
 * Runs all steps of packing over one shared Job, which carries the content folder, the output, the
 * cache and the list of problems. runSteps() writes the font and loose files first, then the
 * catalogues, libraries and bundles. Many steps run inside attempt(), and the later ones depend on
 * whether any problem was noted. packContent() turns the outcome, or an exception that got
 * through, into an Outcome.
 */
#include "pack/packer.h"

#include "pack/catalogues.h"
#include "pack/config/bundle.h"
#include "pack/library/symbol_table.h"

namespace pack {
namespace {

constexpr float kIconSide = 256;

std::string renderPng(Job& job, const std::string& path, std::optional<runtime::Vec2> size) {
    const Raster raster = rasterise({readSource(path), Location(path), size, 1}, job.cache);
    // The raster's digest identifies the picture, and the prefix keeps the PNG apart from other
    // entries made from the same raster.
    return job.cache.get("png" + raster.digest, [&] { return raster.bitmap.toPng(); });
}

void copyFolder(Job& job, const std::string& from, const std::string& to) {
    const std::vector<std::string> names = listFiles(job.content + from);
    job.forEach(names.size(), [&](size_t index) {
        const std::string& name = names[index];
        const std::string path = job.content + from + name;
        // Drawings are rendered at their own size and change their ending, "glow.svg" to
        // "glow.png"; other files are copied byte for byte.
        if (name.ends_with(".svg")) {
            job.output.write(to + name.substr(0, name.rfind('.')) + ".png", renderPng(job, path, std::nullopt));
        } else {
            job.output.write(to + name, readSource(path));
        }
    });
}

std::set<std::string> copySounds(Job& job) {
    std::set<std::string> sounds;
    for (const std::string& name : listFiles(job.content + "sound", ".ogg")) {
        // The name is entered before the copy is tried, so packBundles() knows the sound even if
        // copying it fails.
        const std::string& sound = *sounds.insert("sound/" + name).first;
        job.problems.attempt([&] { job.output.write(kAssetFolder + sound, readSource(job.content + sound)); });
    }
    return sounds;
}

void packLoosePicture(Job& job, const std::string& name, std::optional<runtime::Vec2> size) {
    const std::string path = job.content + name + ".svg";
    // A loose picture is optional: without the file nothing is written and no mistake arises.
    if (isFile(path)) {
        job.output.write(name + ".png", renderPng(job, path, size));
    }
}

TextureBytes runSteps(Job& job, const std::string& font) {
    job.problems.attempt([&] {
        job.output.write(std::string(kAssetFolder) + "system/fonts/" + kFontFamily + ".ttf", readSource(font));
    });
    job.problems.attempt([&] { packLoosePicture(job, "icon", runtime::Vec2{kIconSide, kIconSide}); });
    job.problems.attempt([&] { packLoosePicture(job, "shadow", std::nullopt); });
    copyFolder(job, "emitters/", "emitters/");
    copyFolder(job, "materials/", "Materials/");
    packCatalogues(job);
    const std::set<std::string> sounds = copySounds(job);

    const LibrarySources libraries(job);
    // Layouts cannot be judged by pictures that were refused.
    const TextureBytes textureBytes = job.problems.any() ? TextureBytes() : packLibraries(job, libraries);
    // Earlier problems do not stop this step, even when the libraries were skipped because of
    // them.
    packBundles(job, libraries, sounds);

    // After a mistake, a step may have written less than usual, so leftovers in the output and the
    // cache stay until a run without problems.
    if (!job.problems.any()) {
        job.output.removeStaleFiles();
        job.cache.prune();
    }
    return textureBytes;
}

}  // namespace

Outcome packContent(const Options& options) {
    try {
        // Paths are made by plain joining, as in content + "sound", so the folder has to end with
        // a slash.
        const std::string content = options.content + (options.content.ends_with('/') ? "" : "/");
        Job job{content, OutputFolder(options.output), Cache(options.cache), options.threads};
        TextureBytes textureBytes = runSteps(job, options.font);
        return {job.problems.lines(), std::move(textureBytes)};
    } catch (const std::exception& failure) {
        // A failure that escapes the steps becomes the only mistake, and the texture sizes stay
        // empty.
        return {{failure.what()}};
    }
}

}  // namespace pack
