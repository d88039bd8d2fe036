/*
 * Turns asset symbols into nodes ready to be placed in a scene, and draws debugging marks on
 * nodes. Lookups by name or by reference go through the expectSymbol overloads, which log a miss
 * and pass on null; the overloads that take a symbol then have create_node_for_symbol do the
 * building. No state is kept here. The symbols belong to the libraries that AssetManager holds, so
 * a library must be loaded before anything of it can be built.
 */
#include "display/assets/asset_factory.h"

#include "display/assets/asset_library.h"
#include "display/assets/asset_manager.h"
#include "display/assets/symbol_nodes.h"
#include "display/node_utils.h"
#include "kavrel/log.h"
#include "records/base/resource_ref.h"

namespace game {
namespace {

constexpr float kDbgBorderWidth = 2;
constexpr float kDbgDotRadius = 5;

const AssetSymbol* expectSymbol(uint32_t id, std::string_view lib, std::string_view linkid) {
    const AssetSymbol* symbol = AssetManager::getInstance().getAssetSymbol(id);
    if (!symbol) {
        // The format needs terminated strings, which a string_view does not promise, hence the
        // copies. They last until the call has returned.
        KAVREL_ERROR("Missing symbol(lib:%s, linkid:%s)", std::string(lib).c_str(), std::string(linkid).c_str());
    }
    return symbol;
}

const AssetSymbol* expectSymbol(std::string_view lib, std::string_view linkid) {
    return expectSymbol(AssetManager::getId(lib, linkid), lib, linkid);
}

// The hash in the reference is already the id, so the two names serve only the log.
const AssetSymbol* expectSymbol(const ResourceRef& ref) {
    return expectSymbol(ref.hash, ref.lib.view(), ref.linkid.view());
}

}  // namespace

EntityNode* AssetFactory::create(const AssetSymbol* symbol, bool rawImage) {
    if (!symbol) return nullptr;
    engine::Node* node = create_node_for_symbol(*symbol, rawImage);
    auto* entity = dynamic_cast<EntityNode*>(node);
    // Only an entity node can carry the symbol's hash, so anything else gets one around it, of the
    // same size and with no offset.
    if (!entity) entity = wrap_node(node, node->getContentSize(), {});
    entity->setSymbolHash(symbol->getId());
    return entity;
}

MovieClipNode* AssetFactory::createMovieClip(const AssetSymbol* symbol, bool rawImage) {
    if (symbol && symbol->getType() != AssetType::MovieClip) {
        KAVREL_ERROR("Not a movie clip(lib:%s, linkid:%s)", symbol->getLib()->name.c_str(),
                     symbol->getLinkId().c_str());
        return nullptr;
    }
    // The type check above makes this cast hold: a movie clip symbol is built as a MovieClipNode,
    // which create returns unwrapped. A null symbol comes through as null.
    return static_cast<MovieClipNode*>(create(symbol, rawImage));
}

EntityNode* AssetFactory::create(std::string_view lib, std::string_view linkid) {
    return create(expectSymbol(lib, linkid));
}

EntityNode* AssetFactory::create(const ResourceRef& ref) {
    return create(expectSymbol(ref));
}

MovieClipNode* AssetFactory::createMovieClip(std::string_view lib, std::string_view linkid) {
    return createMovieClip(expectSymbol(lib, linkid));
}

MovieClipNode* AssetFactory::createMovieClip(const ResourceRef& ref) {
    return createMovieClip(expectSymbol(ref));
}

// Debug drawing

engine::DrawNode* AssetFactory::createDbgShape(engine::Rect rect, engine::RgbaF color, bool filled) {
    // The corners go round the rectangle in order; in another order the edges of the polygon would
    // cross.
    const engine::Vec2 corners[] = {
        {rect.minX(), rect.minY()}, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
    auto* shape = engine::make<engine::DrawNode>();
    shape->drawPolygon(corners, filled ? color : engine::RgbaF{}, kDbgBorderWidth, color);
    return shape;
}

void AssetFactory::drawBoundingBox(engine::Node* node, engine::RgbaF color) {
    // The outline becomes a child of the node, so the box has to be taken from the parent's space
    // into the node's own.
    const engine::Rect box = node->getParentToNodeTransform().bounds(NodeUtils::getBoundingBoxWithChilds(node));
    engine::DrawNode* outline = createDbgShape(box, color, false);
    outline->setUserData(node);
    node->addChild(outline);
}

void AssetFactory::drawAnchorPoint(engine::Node* node, engine::RgbaF color) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 anchor = node->getAnchorPoint();
    auto* dot = engine::make<engine::DrawNode>();
    // The anchor is a fraction of the size: in a node of 200 by 100 with the anchor (0, 1), the
    // dot goes to (0, 100).
    dot->drawDot({size.width * anchor.x, size.height * anchor.y}, kDbgDotRadius, color);
    node->addChild(dot);
}

engine::Label* AssetFactory::createDbgText(const std::string& text, float fontSize, engine::Size dimensions,
                                           engine::TextHAlignment, engine::TextVAlignment) {
    return engine::Label::create({"", fontSize}, text, dimensions);
}

}  // namespace game
