/*
 * Builds the nodes for a symbol and, for layouts and movie clips, for everything inside it.
 * createNode picks the builder by type; the builders of layouts and clips pass their children to a
 * ChildBuilder, which calls createNode again and sorts the results into mask groups. A Nesting
 * goes down with each call, so that a symbol that contains itself is caught before the recursion
 * runs away. Children are found by index in the symbol's own library, which must be fully built by
 * then. Clips keep pointers into its records.
 */
#include "display/assets/symbol_nodes.h"

#include <cmath>

#include "display/assets/asset_library.h"
#include "display/assets/placement.h"
#include "display/clips/movie_clip_node.h"
#include "display/nodes/mask_node.h"
#include "display/nodes/render_node.h"
#include "engine/text/label.h"
#include "kavrel/log.h"

namespace game {

using engine::Node;

namespace {

constexpr float kMaskAlphaThreshold = 0.5f;

engine::Size toSize(DataVector vector) {
    return {vector.x, vector.y};
}

/// For images and masks.
template <class Picture>
engine::Rect textureRectOf(const Picture& picture) {
    return {{picture.texture_pos.x, picture.texture_pos.y}, toSize(picture.texture_size)};
}

/// A symbol that is being built, and the layouts and clips that it is being built for.
struct Nesting {
    // The chain lives on the stack of the calls that are building, so a Nesting must not be kept
    // after its call.
    const AssetSymbol& symbol;
    const Nesting* outer;
    bool rawImage;

    // Looks only at the symbols around this one and compares addresses. One symbol may therefore
    // appear twice side by side, but not inside itself at any depth.
    bool isWithin(const AssetSymbol& other) const {
        return outer && (&outer->symbol == &other || outer->isWithin(other));
    }
};

Node* createNode(const Nesting& nesting);

/// Adds the children of a layout or a clip, in order. A mask clips the children that follow it, up to the next mask,
/// which only ends the group.
class ChildBuilder {
public:
    ChildBuilder(Node& parent, const Nesting& nesting) : _parent(parent), _nesting(nesting) {}

    /// Without a symbol the child is an empty node.
    Node* add(const AssetSymbol* symbol, const DataObjectTransform& transform, bool visible) {
        // A mask that ends a group shows nothing, so it gets an empty node too. It still counts as
        // a child, and the caller can name or tag it.
        const bool isEmpty = !symbol || (symbol->getType() == AssetType::Mask && _openMask);
        Node* child = isEmpty ? engine::make<Node>() : createNode({*symbol, &_nesting, _nesting.rawImage});
        set_transform(*child, transform, {}, visible);
        // The child must have its placement by now, because joining a group subtracts the mask's
        // from it. The mask's own node goes to the parent like any other child.
        if (!symbol || !mask_check(*symbol, transform, *child)) _parent.addChild(child);
        return child;
    }

private:
    /// Opens or ends a group at a mask. True if the child has gone into an open group.
    bool mask_check(const AssetSymbol& symbol, const DataObjectTransform& transform, Node& child) {
        // With the children M, A, B, M, C the first mask opens a group that takes A and B, the
        // second closes it, and C goes to the parent again.
        if (symbol.getType() == AssetType::Mask) {
            _openMask = _openMask ? nullptr : &child;
            _maskTransform = transform;
            return false;
        }
        if (!_openMask) return false;
        // The child was placed relative to the parent, but will hang from the mask, which has a
        // placement of its own.
        set_transform_inv(child, _maskTransform, {}, true);
        _openMask->addChild(&child);
        return true;
    }

    Node& _parent;
    const Nesting& _nesting;
    Node* _openMask = nullptr;
    DataObjectTransform _maskTransform;
};

// Images and masks

/// Where the cut lies within the whole picture.
engine::Vec2 asset_get_offset(const DataImage& image) {
    // A frame offset of (12, 8) with an origin of (2, 3) puts the cut 10 to the right and 5 down.
    return {image.frame_offset.x - image.origin.x, image.frame_offset.y - image.origin.y};
}

Node* createImage(const AssetImage& symbol, bool rawImage) {
    const DataImage& image = symbol.getData();
    RenderNode* sprite = RenderNode::createWithTexture(symbol.getTexture(), textureRectOf(image));
    if (rawImage) return sprite;

    const engine::Vec2 offset = asset_get_offset(image);
    // When margins were cut off at the left or top, a wrapper of the full size holds the sprite at
    // its place. Otherwise the corners coincide, and giving the sprite the full size is enough.
    if (offset.x > 0 || offset.y > 0) return wrap_node(sprite, toSize(image.size), offset);
    sprite->setContentSize(toSize(image.size));
    return sprite;
}

Node* createMask(const AssetMask& symbol) {
    auto* stencil = engine::make<engine::Sprite>(symbol.getTexture(), textureRectOf(symbol.getData()));
    // Hangs the stencil from the mask node's origin, in keeping with the top-left placement of
    // other symbols.
    stencil->setAnchorPoint(kTopLeftAnchor);
    MaskNode* mask = MaskNode::create();
    mask->setAlphaThreshold(kMaskAlphaThreshold);
    mask->setStencil(stencil);
    return mask;
}

// Text fields

engine::TextHAlignment toAlignment(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return engine::TextHAlignment::Center;
        case TextAlign::Right: return engine::TextHAlignment::Right;
        // Justified text ends up here too and is aligned to the left.
        default: return engine::TextHAlignment::Left;
    }
}

void applyFilter(engine::Label& label, const AssetFilter& filter) {
    const DataFilter& data = filter.getData();
    const auto blur = static_cast<float>(data.blur_x);
    // A filter with a distance becomes a shadow, and one with only a blur an outline. The outline
    // is left out if the label has a shadow already, so the order of a field's filters matters.
    if (data.distance > 0) {
        const float angle = runtime::toRadians(static_cast<float>(data.angle));
        const float length = static_cast<float>(data.distance) * static_cast<float>(data.strength);
        // The shadow falls against the angle: distance 4, strength 1 and angle 90 give (0, -4),
        // which is downward as the engine's y grows upward.
        label.enableShadow(filter.getColor(), engine::Vec2{std::cos(angle), std::sin(angle)} * -length, blur);
    } else if (blur > 0 && !label.getShadow()) {
        label.enableOutline(filter.getColor(), blur);
    }
}

Node* createTextField(const AssetTextField& symbol) {
    const AssetFlaLib& lib = *symbol.getLib();
    const DataTextField& field = symbol.getData();
    // The font and the filters are looked up only when a node is built, so a bad index stops the
    // game here and not during loading.
    const DataFont& font = lib.at(lib.data.fonts, field.font_id, "font_id", symbol.getLinkId());

    const std::string fontFile = "assets/assets/system/fonts/" + font.family + ".ttf";
    engine::Label* label = engine::Label::create({fontFile, field.font_size}, {}, toSize(field.size));
    if (!label) return engine::make<Node>();  // The engine has logged the font; the rest can still be shown.

    label->setTextColor(symbol.getColor());
    label->setHorizontalAlignment(toAlignment(symbol.getAlign()));
    label->setVerticalAlignment(engine::TextVAlignment::Center);
    for (const uint32_t index : field.filters) {
        applyFilter(*label, *lib.at(lib.filters, index, "filter", symbol.getLinkId()));
    }
    return label;
}

// Layouts and movie clips

Node* createLayout(const AssetLayout& symbol, const Nesting& nesting) {
    const AssetFlaLib& lib = *symbol.getLib();
    EntityNode* layout = EntityNode::create();
    layout->setAnchorPoint(kTopLeftAnchor);

    ChildBuilder children(*layout, nesting);
    for (const DataDisplayObject& object : symbol.getData().objects) {
        // Each object of a layout has to show something, so an index beyond the list is damage,
        // unlike in a movie clip's keyframes.
        const auto& shown = lib.at(lib.symbols, object.symbol_id, "symbol_id", symbol.getLinkId());
        children.add(shown.get(), object.transform, true)->setName(object.name.str());
    }
    return layout;
}

/// All the keyframes of a layer that show one symbol share one node.
MovieClipLayer createLayer(const AssetMovieClip& symbol, uint32_t number, ChildBuilder& children) {
    const auto& symbols = symbol.getLib()->symbols;
    MovieClipLayer layer;
    for (const DataKeyframe& keyframe : symbol.getData().keyframes) {
        // The keyframes of all layers lie in one list, so each layer goes through it and picks its
        // own.
        if (keyframe.layer != number) continue;
        // The address in the library's record is stored, so the layer depends on the library
        // staying loaded.
        layer.getKeyFrames().push_back(&keyframe);

        engine::RefPtr<Node>& node = layer.getNodes()[keyframe.symbol_id];
        // The first keyframe with this symbol has made the node and given it its placement and
        // tag. Later ones only join the list of keyframes.
        if (node) continue;
        // An index beyond the list stands for a keyframe without a symbol, and gives an empty
        // node.
        const AssetSymbol* shown = keyframe.symbol_id < symbols.size() ? symbols[keyframe.symbol_id].get() : nullptr;
        // The node starts out hidden, as not every keyframe of the layer shows at the start.
        node = children.add(shown, keyframe.transform, false);
        node->setTag(static_cast<int>(keyframe.name));
        node->unscheduleUpdate();  // The layer steps it, and only while it shows.
    }
    return layer;
}

Node* create_movie_clip_node(const AssetMovieClip& symbol, const Nesting& nesting) {
    MovieClipNode* clip = MovieClipNode::create();
    clip->setName(symbol.getLinkId());
    clip->setTotalLength(static_cast<float>(symbol.getData().total_length_ms));

    // The library counts layers from the top, and the player from the bottom.
    ChildBuilder children(*clip, nesting);
    // With 3 layers this takes 2, 1 and 0, and with none it does nothing; testing before the
    // decrement keeps the unsigned number from wrapping inside the loop. One builder serves all
    // the layers, so a mask in one layer clips the nodes of the layers added after it.
    for (uint32_t number = symbol.getData().layers_count; number-- > 0;) {
        clip->addMclipLayer(createLayer(symbol, number, children));
    }
    return clip;
}

Node* createNode(const Nesting& nesting) {
    const AssetSymbol& symbol = nesting.symbol;
    // Has to come before anything is built, or a symbol inside itself would recurse until the
    // stack ran out.
    if (nesting.isWithin(symbol)) {
        symbol.getLib()->stopOnDamage("Symbol contains itself (linkid: " + symbol.getLinkId() + ')');
    }

    // The casts rest on getType, which each symbol class fixes for itself.
    switch (symbol.getType()) {
        case AssetType::Image: return createImage(static_cast<const AssetImage&>(symbol), nesting.rawImage);
        case AssetType::Layout: return createLayout(static_cast<const AssetLayout&>(symbol), nesting);
        case AssetType::TextField: return createTextField(static_cast<const AssetTextField&>(symbol));
        case AssetType::MovieClip: return create_movie_clip_node(static_cast<const AssetMovieClip&>(symbol), nesting);
        case AssetType::Mask: return createMask(static_cast<const AssetMask&>(symbol));
        // These two serve text fields, which read them by index, and have no picture of their own.
        case AssetType::Font:
        case AssetType::Filter: break;
    }
    error_check_assert_ex("false", __FILE__, __LINE__, "Symbol has no node(lib:%s, linkid:%s) in %s",
                          symbol.getLib()->name.c_str(), symbol.getLinkId().c_str(),
                          symbol.getLib()->dataFilePath().c_str());
}

}  // namespace

Node* create_node_for_symbol(const AssetSymbol& symbol, bool rawImage) {
    // The outermost symbol has nothing around it, which is where isWithin stops looking.
    return createNode({symbol, nullptr, rawImage});
}

EntityNode* wrap_node(Node* node, engine::Size size, engine::Vec2 offset) {
    node->setAnchorPoint(kTopLeftAnchor);
    // The engine measures from the bottom, so the top is at the wrapper's height: with a height of
    // 80 and an offset of (10, 5) the node's top-left corner goes to (10, 75).
    node->setPosition(offset.x, size.height - offset.y);
    EntityNode* wrapper = EntityNode::create();
    wrapper->setAnchorPoint(kTopLeftAnchor);
    wrapper->setContentSize(size);
    wrapper->addChild(node);
    return wrapper;
}

}  // namespace game
