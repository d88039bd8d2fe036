// Builds the tree of nodes that shows an asset symbol.
#pragma once

#include <string>
#include <string_view>

#include "display/assets/asset_symbol.h"
#include "display/clips/movie_clip_node.h"
#include "display/nodes/entity_node.h"
#include "engine/render/draw_node.h"
#include "engine/text/label.h"

namespace game {

struct ResourceRef;

/// What is built hangs from its top-left corner, and lives until the frame ends unless something holds it by then.
class AssetFactory {
public:
    AssetFactory() = delete;

    /// A movie clip gives a MovieClipNode; a lone sprite, label or mask comes wrapped in an entity node. With
    /// `rawImage`, images are the bare rectangles of their textures, without the margins that were cut off. Null for a
    /// null symbol.
    static EntityNode* create(const AssetSymbol* symbol, bool rawImage = false);
    /// Null for a null symbol; null and logged for one that is no movie clip.
    static MovieClipNode* createMovieClip(const AssetSymbol* symbol, bool rawImage = false);

    // These look the symbol up first. One that is not loaded is logged by name and gives null.
    static EntityNode* create(std::string_view lib, std::string_view linkid);
    static EntityNode* create(const ResourceRef& ref);
    static MovieClipNode* createMovieClip(std::string_view lib, std::string_view linkid);
    static MovieClipNode* createMovieClip(const ResourceRef& ref);

    // Debug drawing

    static engine::DrawNode* createDbgShape(engine::Rect rect, engine::RgbaF color, bool filled);
    /// Both add a child to the node. The outline does not count towards the box that it outlines.
    static void drawBoundingBox(engine::Node* node, engine::RgbaF color);
    static void drawAnchorPoint(engine::Node* node, engine::RgbaF color);
    /// A label in the system font. The alignments are not applied.
    static engine::Label* createDbgText(const std::string& text, float fontSize, engine::Size dimensions,
                                        engine::TextHAlignment, engine::TextVAlignment);
};

}  // namespace game
