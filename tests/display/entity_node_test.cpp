/*
 * Checks how entity trees are searched, measured, given pictures, copied and blended. Each test
 * builds its own small tree with box or addNamed, applies the operation to its top node and
 * compares the resulting children, boxes or properties, so no state passes between tests. The
 * expectations pin down which kinds of child take part: entity nodes are entered, while sprites
 * and masks are handled apart.
 */
#include "display/nodes/entity_node.h"

#include "display/node_utils.h"
#include "display/nodes/mask_node.h"
#include "display/nodes/render_node.h"
#include "display_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(EntityLookup, PrefersADirectChildAndEntersOnlyEntityNodes) {
    EntityNode* root = EntityNode::create();
    EntityNode* inner = addNamed(root, EntityNode::create(), "inner");
    addNamed(inner, EntityNode::create(), "twice");
    Node* direct = addNamed(root, EntityNode::create(), "twice");
    Node* deep = addNamed(inner, RenderNode::create(), "deep");
    deep->setTag(5);
    addNamed(deep, EntityNode::create(), "in a sprite")->setTag(6);
    addNamed(addNamed(root, MaskNode::create(), "mask"), EntityNode::create(), "in a mask");

    // A depth-first walk would meet the nested "twice" first, as inner was added earlier, so
    // direct children have to be compared before inner is entered.
    EXPECT_EQ(root->findChildByName("twice"), direct);
    EXPECT_EQ(root->findChildByName("deep"), deep);
    EXPECT_EQ(root->findChildByTag(5), deep);
    EXPECT_EQ(root->findChildByName("in a sprite"), nullptr);
    EXPECT_EQ(root->findChildByTag(6), nullptr);
    EXPECT_EQ(root->findChildByName("in a mask"), nullptr);
}

TEST(BoxWithChildren, LeavesOutASizelessParentsOriginAndAllButAMasksFirstChild) {
    EntityNode* root = box({}, {100, 100});
    root->setScale(2);
    root->addChild(box({10, 10}, {10, 10}));
    MaskNode* mask = addNamed(root, MaskNode::create(), "mask");
    mask->addChild(box({5, 5}, {25, 10}));
    mask->addChild(box({500, 500}));
    // Root has no size, so its point (100, 100) doesn't count. At scale 2 the first box covers 120
    // to 140 on both axes and the mask's first child 150 to 160 by 120 to 130; together that is 40
    // by 20.
    EXPECT_EQ(NodeUtils::getBoundingBoxWithChilds(root), (Rect{{120, 120}, {40, 20}}));

    root->setContentSize({1, 1});
    EXPECT_EQ(NodeUtils::getBoundingBoxWithChilds(root), (Rect{{100, 100}, {60, 40}}));
}

TEST(SetImage, ReplacesTheFirstChildOnly) {
    EntityNode* holder = EntityNode::create();
    holder->setImage(addNamed(EntityNode::create(), EntityNode::create(), "first"));
    addNamed(holder, EntityNode::create(), "second");
    // The new picture joins the end of the list, after "second", and does not take over the freed
    // place.
    holder->setImage(addNamed(EntityNode::create(), EntityNode::create(), "third"));
    EXPECT_THAT(childNames(holder), ElementsAre("second", "third"));
}

TEST(FitImage, CentresAndScalesAPictureOverThePlaceholder) {
    // The last field is the expected scale. In a placeholder of 100 by 50, a picture of 200 by 200
    // gets min(0.5, 0.25) and one of 400 by 10 gets min(0.25, 5). useScale puts the given 3 in
    // place of that, but has no effect without fit. A picture without size keeps 1.
    const struct {
        Size picture;
        bool fit, useScale;
        float scale;
    } cases[] = {{{200, 200}, true, false, 0.25f},
                 {{400, 10}, true, false, 0.25f},
                 {{200, 200}, true, true, 3},
                 {{200, 200}, false, true, 1},
                 {{0, 0}, true, false, 1}};

    EntityNode* holder = EntityNode::create();
    Node* placeholder = addNamed(holder, box({100, 50}, {10, 20}), "placeholder");
    placeholder->setOpacity(100);
    for (const auto& [size, fit, useScale, scale] : cases) {
        EntityNode* picture = box(size);
        picture->setSymbolHash(holder->getFitHash() + 1);
        holder->fitImage(picture, fit, useScale, 3);

        EXPECT_THAT(holder->getChildren(), ElementsAre(placeholder, picture));
        EXPECT_EQ(picture->getScale(), scale);
        EXPECT_EQ(picture->getBoundingBox().center(), (Vec2{60, 45}));
        EXPECT_EQ(picture->getOpacity(), 100);
        EXPECT_EQ(holder->getFitHash(), picture->getSymbolHash());
    }
    EXPECT_FALSE(placeholder->isVisible());
}

TEST(FitImage, UsesTheHolderItselfWhenThatIsEmpty) {
    EntityNode* holder = box({40, 40});
    holder->fitImage(box({10, 10}), false);
    holder->fitImage(box({20, 20}), false);
    // The second call replaces the first picture and does not take it for a placeholder. Unscaled,
    // a width of 20 in a holder of 40 leaves (40 - 20) / 2 = 10 on either side.
    ASSERT_EQ(holder->getChildren().size(), 1u);
    EXPECT_EQ(holder->getChildren()[0]->getPosition(), (Vec2{10, 10}));
    EXPECT_TRUE(holder->isVisible());
}

TEST(EntityClone, CopiesEntitiesSpritesAndEmptyLabelsOnly) {
    EntityNode* source = box({30, 30}, {5, 6});
    source->setSymbolHash(7);
    source->setActiveState(false);
    Node* sprite = addNamed(addNamed(source, EntityNode::create(), "inner"),
                            RenderNode::createWithTexture(nullptr, {{1, 2}, {3, 4}}), "sprite");
    sprite->setVisible(false);
    sprite->setScale(2, 3);
    engine::Label* label = addNamed(source, engine::Label::create({"", 17}, "Text", {80, 20}), "label");
    label->setTextColor(kRed);
    label->enableOutline(kBlue, 2);
    addNamed(source, engine::make<Node>(), "plain");
    addNamed(source, MaskNode::create(), "mask");

    EntityNode* copy = source->clone();
    EXPECT_THAT(childNames(copy), ElementsAre("inner", "label"));
    EXPECT_EQ(NodeUtils::getBoundingBoxWithChilds(copy), NodeUtils::getBoundingBoxWithChilds(source));
    // The hash 7 and the inactive state stay behind: a copy starts with 0 and active.
    EXPECT_EQ(copy->getSymbolHash(), 0u);
    EXPECT_TRUE(copy->isActive());

    // A cast to a reference throws on another type, which fails the test at once.
    const auto& spriteCopy = dynamic_cast<engine::Sprite&>(*copy->findChildByName("sprite"));
    EXPECT_NE(&spriteCopy, sprite);
    EXPECT_EQ(spriteCopy.getTextureRect(), (Rect{{1, 2}, {3, 4}}));
    EXPECT_EQ(spriteCopy.getBoundingBox(), sprite->getBoundingBox());
    EXPECT_FALSE(spriteCopy.isVisible());

    const auto& labelCopy = dynamic_cast<engine::Label&>(*copy->findChildByName("label"));
    EXPECT_EQ(labelCopy.getString(), "");
    EXPECT_EQ(labelCopy.getTTFConfig(), label->getTTFConfig());
    EXPECT_EQ(labelCopy.getTextColor(), kRed);
    EXPECT_EQ(labelCopy.getOutline(), label->getOutline());
}

TEST(EntityBlend, ReachesNestedSprites) {
    EntityNode* root = EntityNode::create();
    const RenderNode* sprite = addNamed(addNamed(root, EntityNode::create(), "inner"), RenderNode::create(), "sprite");
    root->setBlendFunc(engine::kBlendAdditive);
    EXPECT_EQ(sprite->getBlendFunc(), engine::kBlendAdditive);
}

}  // namespace
}  // namespace game
