/*
 * Packs glyph pictures into shared square textures and remembers where each one lies. A lookup
 * that misses has the font rasterise the glyph, places it in the newest page's current row and
 * stores the result, even if it has no ink. A new GL session or one page too many empties the
 * memory, and glyphs are then rasterised again on demand.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "runtime/singleton.h"

namespace engine {

namespace {

constexpr int kPageSide = 1024;
/// With this many pages full the atlas starts again; an old page lives on until no label shows it.
constexpr int kMaxPages = 3;

}  // namespace

GlyphAtlas& GlyphAtlas::getInstance() {
    return runtime::Singleton<GlyphAtlas>::get();
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    constexpr size_t kMixingPrime = 8191;
    size_t hash = std::hash<Font*>()(key.font.get()) + key.glyphIndex;
    for (int part : {key.style.size, key.style.outline, key.style.blur, key.style.shift})
        hash = hash * kMixingPrime + part;
    return hash;
}

AtlasGlyph GlyphAtlas::get(const std::shared_ptr<Font>& font, uint32_t glyphIndex, const GlyphStyle& style) {
    if (_session != GlSession::current()) {
        *this = {};
        _session = GlSession::current();
    }
    const Key key{font, glyphIndex, style};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    // Placing may start a page and clear the map, so the entry goes in only afterwards.
    const AtlasGlyph glyph = place(font->rasterize(glyphIndex, style));
    _glyphs.emplace(key, glyph);
    return glyph;
}

AtlasGlyph GlyphAtlas::place(GlyphImage glyph) {
    const auto [width, height] = glyph.image.size();
    if (glyph.image.empty() || std::max(width, height) > kPageSide) return {};

    // Wrapping comes before the page check, as the new row may be the one that no longer fits: at
    // 1000, a width of 30 would end at 1030, past 1024.
    if (_nextX + width > kPageSide) {
        _rowTop += _rowHeight;
        _nextX = _rowHeight = 0;
    }
    if (!_page || _rowTop + height > kPageSide) startPage();

    const auto toPoint = [](int x, int y) { return runtime::Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    const runtime::Size size{static_cast<float>(width), static_cast<float>(height)};
    // Areas count upwards from the baseline: a top of 20 and a height of 26 put the lower edge at
    // -6.
    const AtlasGlyph placed{
        _page, {toPoint(glyph.left, glyph.top - height), size}, _page->toTexCoords({toPoint(_nextX, _rowTop), size})};
    _page->patch(_nextX, _rowTop, std::move(glyph.image));
    _nextX += width;
    _rowHeight = std::max(_rowHeight, height);
    return placed;
}

void GlyphAtlas::startPage() {
    if (++_pageCount > kMaxPages) {
        _glyphs.clear();
        _pageCount = 1;
    }
    _page = std::make_shared<Texture>(PixelSize{kPageSide, kPageSide});
    _nextX = _rowTop = _rowHeight = 0;
}

}  // namespace engine
