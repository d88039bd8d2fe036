/*
 * Spreads pictures over pages and encodes the pages as image files. arrangePages() gives each
 * picture with its own file a page to itself and collects the rest, which bestPage() packs into
 * one atlas after another until none is left over. A spot is where the picture's own pixels start,
 * inside the border; encode() pastes the pictures at these spots.
 */
#include "pack/pictures/atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace pack {
namespace {

/// The largest texture that every device takes.
constexpr int kLongestSide = 2048;
constexpr int kWidthStep = 64;
constexpr int kBorder = 2;

struct Attempt {
    long area() const { return static_cast<long>(page.width) * page.height; }

    Page page;
    std::vector<const Picture*> leftOver;
};

// The border lies on both sides, so 100 pixels take up 104, and neighbours in an atlas are at
// least 4 pixels apart.
int padded(int pixels) {
    return pixels + 2 * kBorder;
}

// Packs as much as fits into a page of this width. The resulting page measures only what the
// rectangles cover, which can be less than the width tried.
Attempt fillPage(const std::vector<const Picture*>& pictures, int width) {
    std::vector<stbrp_rect> rects(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        rects[i].w = padded(pictures[i]->raster.bitmap.width);
        rects[i].h = padded(pictures[i]->raster.bitmap.height);
    }
    // stb_rect_pack needs one node per pixel of width to pack without rounding widths up. It works
    // in this memory, so the vector has to live until packing is done.
    std::vector<stbrp_node> skyline(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kLongestSide, skyline.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Attempt attempt;
    // The library puts the rectangles back in their original order, so rectangle i still belongs
    // to picture i. One packed at 0, 0 gives a spot at 2, 2.
    for (size_t i = 0; i < pictures.size(); ++i) {
        const stbrp_rect& rect = rects[i];
        if (!rect.was_packed) {
            attempt.leftOver.push_back(pictures[i]);
            continue;
        }
        attempt.page.spots.push_back({pictures[i], rect.x + kBorder, rect.y + kBorder});
        attempt.page.width = std::max(attempt.page.width, rect.x + rect.w);
        attempt.page.height = std::max(attempt.page.height, rect.y + rect.h);
    }
    return attempt;
}

/// The smallest page that holds them all, or else a full one.
Attempt bestPage(const std::vector<const Picture*>& pictures) {
    Attempt best = fillPage(pictures, kLongestSide);
    for (int width = kLongestSide - kWidthStep; width > 0; width -= kWidthStep) {
        Attempt narrower = fillPage(pictures, width);
        // Widths run from 2048 down to 64. A narrower page wins only if it holds everything and
        // either has a smaller area or the best so far left something over; on a tie the wider one
        // stays. If no width holds them all, the full-width page remains, with its leftovers.
        if (narrower.leftOver.empty() && (narrower.area() < best.area() || !best.leftOver.empty())) {
            best = std::move(narrower);
        }
    }
    return best;
}

Page ownPage(const Picture& picture, size_t number) {
    const Bitmap& bitmap = picture.raster.bitmap;
    return {"backdrop" + std::to_string(number) + ".jpg", bitmap.width, bitmap.height, {{&picture, 0, 0}}};
}

}  // namespace

std::string Page::encode(Cache& cache) const {
    // File name, digests and positions make up the key, so a picture that changes or moves leads
    // to a different entry.
    std::string ingredients = file;
    for (const Spot& spot : spots) {
        ingredients += spot.picture->raster.digest + " " + std::to_string(spot.x) + " " + std::to_string(spot.y);
    }
    return cache.get(ingredients, [&] {
        // A picture with its own file is alone on its page, so the first spot decides for the
        // whole page. There has to be at least one spot.
        if (const Picture& first = *spots.front().picture; first.hasOwnFile) {
            return first.raster.bitmap.toJpeg();
        }
        Bitmap sheet(width, height);
        for (const Spot& spot : spots) {
            sheet.paste(spot.picture->raster.bitmap, spot.x, spot.y, kBorder);
        }
        return sheet.toPng();
    });
}

std::vector<Page> arrangePages(const std::vector<const Picture*>& pictures) {
    std::vector<Page> pages;
    std::vector<const Picture*> waiting;
    for (const Picture* picture : pictures) {
        const Bitmap& bitmap = picture->raster.bitmap;
        if (picture->hasOwnFile) {
            // Atlases are added only after this loop, so the number of pages so far counts just
            // the backdrops, from 0.
            pages.push_back(ownPage(*picture, pages.size()));
        } else if (padded(std::max(bitmap.width, bitmap.height)) > kLongestSide) {
            // With the border, 2044 pixels are the most a side may have. A larger picture would
            // fit no page and stay waiting forever in the loop below.
            throw Mistake(picture->drawing.where,
                          quote(picture->name) + " is too large for an atlas; lower its density");
        } else {
            waiting.push_back(picture);
        }
    }
    // Every waiting picture fits an empty page, so each round places at least one and the loop
    // ends. What did not fit goes into the next atlas.
    for (int number = 0; !waiting.empty(); ++number) {
        Attempt attempt = bestPage(waiting);
        attempt.page.file = "atlas" + std::to_string(number) + "@2x.png";
        pages.push_back(std::move(attempt.page));
        waiting = std::move(attempt.leftOver);
    }
    return pages;
}

}  // namespace pack
