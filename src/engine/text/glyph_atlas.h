// The textures that the glyphs of all fonts, sizes and effects share, so that text costs one draw call.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {

struct AtlasGlyph {
    std::shared_ptr<Texture> page;  ///< Null for a glyph without ink.
    runtime::Rect area;             ///< In pixels from the pen.
    runtime::Rect texCoords;
};

class GlyphAtlas {
public:
    static GlyphAtlas& getInstance();

    /// Rasterises the glyph if the atlas does not have it.
    AtlasGlyph get(const std::shared_ptr<Font>& font, uint32_t glyphIndex, const GlyphStyle& style);

    size_t glyphCount() const { return _glyphs.size(); }

private:
    struct Key {
        std::shared_ptr<Font> font;
        uint32_t glyphIndex;
        GlyphStyle style;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    AtlasGlyph place(GlyphImage glyph);
    void startPage();

    std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
    unsigned _session = 0;  ///< The GL session whose textures hold the glyphs.
    int _pageCount = 0;

    // The newest page fills in rows, from its top left.
    std::shared_ptr<Texture> _page;
    int _nextX = 0;
    int _rowTop = 0;
    int _rowHeight = 0;
};

}  // namespace engine
