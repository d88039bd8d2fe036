/*
 * Builds the symbols of a library from its pictures and definitions, and publishes them in a table
 * under their names. composeBody makes one symbol from a definition's body, composeChildren makes
 * display objects from a list of nodes, and composeNode picks the kind of each node by its keys;
 * they call one another down the tree. A Shape pairs a symbol with its offset until displayObject
 * places it under the node's pose. All of them share the table and the nesting depth.
 */
#include "pack/library/composer.h"

#include "pack/library/slices.h"
#include "pack/library/templates.h"

namespace pack {
namespace {

using runtime::Vec2;

constexpr int kDeepestNesting = 24;
constexpr size_t kLongestName = 32;
constexpr Vec2 kCenter{0.5f, 0.5f};

// `more` is for keys known only at run time, such as a template's parameters. Any key outside
// these lists is refused, so a new property of a node has to be added here or by the caller.
void allowBesidePose(const Value& node, std::vector<std::string_view> keys,
                     const std::vector<std::string_view>& more = {}) {
    keys.insert(keys.end(), more.begin(), more.end());
    keys.insert(keys.end(), {"name", "at", "scale", "rotate", "skew", "alpha"});
    node.allowOnly(keys);
}

bool flagOf(const Value& node, std::string_view key) {
    const Value* flag = node.find(key);
    return flag && flag->asFlag();
}

Vec2 anchorOf(const Value& node, Vec2 usual) {
    const Value* anchor = node.find("anchor");
    return anchor ? readAnchor(*anchor) : usual;
}

game::DataDisplayObject displayObject(const Shape& shape, const Pose& pose = {}) {
    return {.symbol_id = shape.symbol, .transform = pose.place(shape)};
}

}  // namespace

// An unnamed node gives "", which composeChildren takes to mean that no entity is needed. A "$"
// still present is a parameter that was not filled in. A name of 32 bytes passes, one of 33 does
// not.
std::string Composer::nameOf(const Value& node) {
    const Value* name = node.find("name");
    if (!name) {
        return "";
    }
    if (name->asText().size() > kLongestName) {
        name->refuse(quote(name->text) + " is longer than " + std::to_string(kLongestName) + " bytes");
    }
    if (name->text.find('$') != std::string::npos) {
        name->refuse(quote(name->text) + " names no parameter");
    }
    return name->text;
}

// Loops are found by depth alone, so honest nesting beyond 24 levels is refused as well. The test
// comes before the increment because a constructor that throws is not followed by its destructor,
// and the count would stay too high.
Composer::Descent::Descent(int& depth, const Value& node) : _depth(depth) {
    if (depth >= kDeepestNesting) {
        node.refuse("a layout or clip contains itself");
    }
    ++_depth;
}

void Composer::publishAll(Problems& problems) {
    for (const auto& [name, picture] : _library.pictures) {
        _table.publish(group(stretchPicture(picture, picture.raster.size, picture.origin, _table)), name);
    }
    // Templates are skipped here, as they are composed where a node uses them with its parameters.
    // Each definition is attempted by itself, so a mistake in one does not stop the others.
    for (const auto& named : _library.definitions) {
        if (!named.second.isTemplate()) {
            problems.attempt([&] { _table.publish(composeBody(instantiate(named.second, {})), named.first); });
        }
    }
}

uint32_t Composer::composeBody(const Value& body) {
    const Descent descent(_depth, body);
    if (isClip(body)) {
        return composeClip(body);
    }
    // A body that only fills in a template is that layout or clip itself, not a layout around it.
    const Value* use = body.find("use");
    // A name, a repetition, a condition or any change of pose belongs to a node within a layout,
    // so each of these rules out an alias. So does the use of a picture, which has no definition.
    const bool isAlias = use && _sources.findSymbol(*use, _library).definition && !body.find("name") &&
                         !body.find("repeat") && !body.find("if") && Pose().changedBy(body) == Pose();
    if (isAlias) {
        return composeNode(body, true).symbol;
    }
    // A body with `children` and nothing else is the list itself. With another key beside it, such
    // as `at`, the body is one node and gets a layout around it.
    const bool isList = body.items.size() == 1 && body.find("children");
    return _table.addLayout(composeChildren(isList ? body.items.front() : body));
}

Composer::Objects Composer::composeChildren(const Value& list) {
    Objects objects;
    for (Value& node : expandNodes(list)) {
        // The key is taken out even when it is false, since allowBesidePose does not know it and
        // would refuse the node.
        if (const std::optional<Value> inlined = node.take("inline"); inlined && inlined->asFlag()) {
            addInlined(node, objects);
            continue;
        }
        const std::string name = nameOf(node);
        objects.push_back(displayObject(composeNode(node, !name.empty()), Pose().changedBy(node)));
        objects.back().name = name;
    }
    return objects;
}

// Puts the objects of a layout straight into the list of its user, with no symbol in between. Of
// the pose only `at` is allowed, because a shift is all that is passed on to the objects. This
// path does not go through composeBody, so it needs its own Descent to stop a layout that inlines
// itself.
void Composer::addInlined(const Value& node, Objects& objects) {
    const Descent descent(_depth, node);
    const Definition* definition = _sources.findSymbol(node.require("use"), _library).definition;
    if (!definition || isClip(definition->body)) {
        node.refuse("only a layout can be inlined");
    }
    std::vector<std::string_view> keys = parameterKeys(*definition);
    keys.insert(keys.end(), {"use", "children", "at"});
    node.allowOnly(keys);

    Value body = instantiate(*definition, node);
    // A body that uses another layout is inlined in turn, and the shifts add up: an object at 3,
    // inlined at 5 within a layout inlined at 10, ends at 18.
    if (body.find("use")) {
        body.set("inline", Value::ofText("true", body.where));
    }
    const Vec2 shift = Pose().changedBy(node).at;
    for (game::DataDisplayObject& object : composeChildren(body.find("use") ? body : body.require("children"))) {
        object.transform.position.x += shift.x;
        object.transform.position.y += shift.y;
        objects.push_back(object);
    }
}

// The order of the tests decides the kind: `children` alone makes a layout, but beside `use`,
// `box` or `mask` it is that node's content. `asEntity` matters to pictures and boxes, which could
// otherwise come back as a mere sprite.
Shape Composer::composeNode(const Value& node, bool asEntity) {
    if (const Value* use = node.find("use")) {
        const auto [picture, definition] = _sources.findSymbol(*use, _library);
        if (picture) {
            return composePicture(*picture, node, asEntity);
        }
        allowBesidePose(node, {"use", "children"}, parameterKeys(*definition));
        return {composeBody(instantiate(*definition, node))};
    }
    if (const Value* box = node.find("box")) {
        allowBesidePose(node, {"box", "anchor", "bare", "children"});
        const Vec2 size = box->asSize();
        return joinSprites({{_table.addBox(size), cornerOffset(size, anchorOf(node, kCenter))}}, node, asEntity);
    }
    if (node.find("label")) {
        return composeLabel(node);
    }
    if (node.find("mask")) {
        return composeMask(node);
    }
    if (!node.find("children")) {
        node.refuse("a node needs one of use, label, box, children and mask");
    }
    allowBesidePose(node, {"children"});
    return {_table.addLayout(composeChildren(node.require("children")))};
}

Shape Composer::composePicture(const Picture& picture, const Value& node, bool asEntity) {
    allowBesidePose(node, {"use", "size", "crop", "anchor", "bare", "children"});
    const Value* size = node.find("size");
    // The picture's own origin serves as anchor unless the node gives one. `size` stretches the
    // whole picture and `crop` cuts a part of it, so the two exclude each other.
    const Vec2 anchor = anchorOf(node, picture.origin);
    if (const Value* crop = node.find("crop")) {
        const Vec2 part = crop->asSize();
        if (size || part.x > picture.raster.size.x || part.y > picture.raster.size.y) {
            node.refuse("a crop lies within its picture, and has no other size");
        }
        return joinSprites({cropPicture(picture, part, anchor, _table)}, node, asEntity);
    }
    return joinSprites(stretchPicture(picture, size ? size->asSize() : picture.raster.size, anchor, _table), node,
                       asEntity);
}

Shape Composer::composeLabel(const Value& node) {
    allowBesidePose(node, {"label", "size", "anchor"}, TextStyle::keys());
    const Vec2 size = node.require("size").asPair();
    const TextStyle style = TextStyle::ofLabel(node, _sources, _library);
    return {_table.addLabel(style, size), cornerOffset(size, anchorOf(node, kCenter))};
}

Shape Composer::composeMask(const Value& node) {
    allowBesidePose(node, {"mask", "anchor", "children"});
    const Picture* picture = _sources.findSymbol(node.require("mask"), _library).picture;
    if (!picture || picture->drawing.density || picture->raster.isBackdrop()) {
        node.refuse("a mask is a picture of the usual density");
    }
    // The game measures a mask by its first child, so a box of the picture's size comes first.
    const Vec2 corner = cornerOffset(picture->raster.size, anchorOf(node, picture->origin));
    Objects objects = {displayObject({_table.addMask(*picture), corner}),
                       displayObject({_table.addBox(picture->raster.size), corner})};
    std::ranges::move(composeChildren(node.require("children")), std::back_inserter(objects));
    return {_table.addLayout(std::move(objects))};
}

// One sprite without children is returned as it is, offset included, if it is bare or needs no
// entity. Otherwise the sprites become the first object of a holder, several of them grouped into
// one. For a sliced picture with neither entity nor children the group itself is enough, and its
// symbol is returned without a further layout.
Shape Composer::joinSprites(const std::vector<Shape>& sprites, const Value& node, bool asEntity) {
    const Value* children = node.find("children");
    const bool isOneSprite = sprites.size() == 1 && !children;
    if (flagOf(node, "bare") && !isOneSprite) {
        node.refuse("a bare sprite has neither slices nor children");
    }
    if (isOneSprite && (!asEntity || flagOf(node, "bare"))) {
        return sprites.front();
    }
    // A holder is measured by its first child, so that is the whole picture however it is cut.
    Objects objects = {displayObject(sprites.size() == 1 ? sprites.front() : Shape{group(sprites)})};
    if (children) {
        std::ranges::move(composeChildren(*children), std::back_inserter(objects));
    }
    return asEntity || children ? Shape{_table.addLayout(std::move(objects))} : Shape{objects.front().symbol_id};
}

// The offsets of the shapes go into the objects, so the group needs none of its own.
uint32_t Composer::group(const std::vector<Shape>& shapes) {
    Objects objects;
    for (const Shape& shape : shapes) {
        objects.push_back(displayObject(shape));
    }
    return _table.addLayout(std::move(objects));
}

}  // namespace pack
