/*
 * Makes the pictures of all libraries from SVG files and settings, including variants that start
 * from another picture. `makePictures` first declares the names one after another, then describes
 * and rasterises the pictures in parallel. Descriptions are built from the sources alone and not
 * from finished pictures, so the order in which the pictures are made does not matter. A variant
 * follows its `from` down to an SVG file, and the settings are applied on the way back up.
 */
#include <algorithm>

#include "pack/library/placement.h"
#include "pack/library/sources.h"

namespace pack {
namespace {

constexpr int kLongestVariantChain = 16;

Insets readInsets(const Value& value) {
    if (value.isList() && value.items.size() == 4) {
        return {value.items[0].asFloat(), value.items[1].asFloat(), value.items[2].asFloat(), value.items[3].asFloat()};
    }
    const runtime::Vec2 both = value.asPair();
    // A pair stands for left and right, then top and bottom: [10, 4] gives 10, 4, 10, 4.
    return {both.x, both.y, both.x, both.y};
}

/// In one pass, so that what one replacement writes is not replaced by the next.
std::string replaceAll(const std::string& svg, const Value& replacements) {
    // One palette may serve many pictures, so not every colour of it need occur.
    const auto occurs = [&](const Value& replacement) { return svg.find(replacement.key) != std::string::npos; };
    if (std::ranges::none_of(replacements.asMap(), occurs) || replacements.find("")) {
        replacements.refuse("the SVG holds none of the texts to replace");
    }
    std::string result;
    for (std::string_view rest = svg; !rest.empty();) {
        // The first entry that fits at this place wins, so `#fff` written ahead of `#ffffff` takes
        // the first four characters of the longer one. With `a` to `b` and `b` to `a`, the text
        // `ab` becomes `ba`.
        const auto match = std::ranges::find_if(
            replacements.items, [&](const Value& candidate) { return rest.starts_with(candidate.key); });
        const bool matches = match != replacements.items.end();
        result += matches ? std::string_view(match->asText()) : rest.substr(0, 1);
        // Skips the matched text in the source and not its replacement, which may have another
        // length. Without a match one character is copied.
        rest.remove_prefix(matches ? match->key.size() : 1);
    }
    return result;
}

// Changes only what the settings name, so a variant keeps the rest from the picture it came from.
// Replacements work on the SVG as the source's own replacements left it.
void applySettings(Picture& picture, const Value& settings) {
    settings.allowOnly({"from", "replace", "size", "density", "origin", "slices"});
    if (const Value* replacements = settings.find("replace")) {
        picture.drawing.svg = replaceAll(picture.drawing.svg, *replacements);
    }
    if (const Value* size = settings.find("size")) {
        picture.drawing.size = size->asSize();
    }
    if (const Value* density = settings.find("density")) {
        if (density->asNumber() <= 0) {
            density->refuse("a density must be above 0");
        }
        picture.drawing.density = density->asFloat();
    }
    if (const Value* origin = settings.find("origin")) {
        picture.origin = readAnchor(*origin);
    }
    if (const Value* slices = settings.find("slices")) {
        picture.slices = readInsets(*slices);
    }
}

void finishPicture(Picture& picture, Cache& cache) {
    picture.raster = rasterise(picture.drawing, cache);
    picture.hasOwnFile = picture.raster.isBackdrop() && picture.raster.bitmap.isOpaque();

    const Insets insets = picture.slices.value_or(Insets{});
    const runtime::Vec2 size = picture.raster.drawnSize;
    // Must follow `rasterise`, which yields the drawn size. With a width of 40, slices of 20 left
    // and 20 right are refused, since `cutAxis` needs some middle to stretch.
    if (std::min({insets.left, insets.top, insets.right, insets.bottom}) < 0 || insets.left + insets.right >= size.x ||
        insets.top + insets.bottom >= size.y) {
        throw Mistake(picture.drawing.where, "the slices of " + quote(picture.name) + " leave no middle to stretch");
    }
}

}  // namespace

void LibrarySources::makePictures(Job& job) {
    std::vector<std::pair<const LibrarySource*, Picture*>> pictures;
    for (auto& [libraryName, library] : _libraries) {
        const auto declare = [&pictures, owner = &library](const std::string& name) {
            // A name with a leading underscore makes no picture of its own but can still be named
            // by `from`. One that has both a file and settings is declared once.
            if (!name.starts_with('_') && !owner->pictures.contains(name)) {
                // Every element is made before the parallel part starts, so the maps no longer
                // change there and each call writes only to its own picture.
                pictures.emplace_back(owner, &owner->pictures.emplace(name, Picture{.name = name}).first->second);
            }
        };
        for (const auto& file : _pictureSources[&library].files) {
            declare(file.first);
        }
        for (const auto& settings : _pictureSources[&library].settings) {
            declare(settings.first);
        }
    }
    job.forEach(pictures.size(), [&](size_t index) {
        const auto [library, picture] = pictures[index];
        // A copy, because the assignment below overwrites the picture and its name.
        const std::string name = picture->name;
        if (const auto clash = library->definitions.find(name); clash != library->definitions.end()) {
            clash->second.body.refuse(quote(name) + " is also the name of a picture");
        }
        *picture = describePicture(*library, name, 0);
        // The description comes without a name or a library, and `finishPicture` quotes the name
        // in its message.
        picture->name = name;
        picture->library = library->name;
        finishPicture(*picture, job.cache);
    });
}

Picture LibrarySources::describePicture(const LibrarySource& library, const std::string& name, int depth) const {
    const PictureSources& sources = _pictureSources.at(&library);
    const auto file = sources.files.find(name);
    const auto settings = sources.settings.find(name);

    Picture picture;
    if (file != sources.files.end()) {
        picture.drawing = {readSource(file->second), Location(file->second)};
    }
    if (settings == sources.settings.end()) {
        return picture;
    }
    const Value* from = settings->second.find("from");
    // True if both are there or neither is.
    if ((from != nullptr) == (file != sources.files.end())) {
        settings->second.refuse(quote(name) + " needs either its own SVG file or 'from'");
    }
    if (from) {
        picture = describeVariantSource(*from, library, depth);
    }
    // Comes after the source is described, so that a variant's own settings override those it
    // takes over.
    applySettings(picture, settings->second);
    return picture;
}

Picture LibrarySources::describeVariantSource(const Value& from, const LibrarySource& library, int depth) const {
    // The depth starts at 0 and grows with each step from variant to source. A bare `from: icon`
    // in the settings of `icon` finds itself first and would go on forever without this limit.
    if (depth > kLongestVariantChain) {
        from.refuse(quote(from.text) + " is a variant of itself");
    }
    for (const auto& [owner, name] : candidates(from, library)) {
        const PictureSources& sources = _pictureSources.at(owner);
        // Looks at the sources and not at the declared pictures, so names with a leading
        // underscore are found too.
        if (sources.files.contains(name) || sources.settings.contains(name)) {
            return describePicture(*owner, name, depth + 1);
        }
    }
    from.refuse("no picture is named " + quote(from.text));
}

}  // namespace pack
