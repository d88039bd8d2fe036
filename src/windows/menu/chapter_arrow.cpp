/*
 * Turns the state of a neighbouring chapter into the look of an arrow. neighbourOf tests the
 * chapter's open condition, and updateChapterArrow applies the result on every frame. Nothing is
 * stored here: the arrow's own active flag and running actions tell what has been done already.
 */
#include "windows/menu/chapter_arrow.h"

#include "display/node_utils.h"
#include "display/nodes/entity_node.h"
#include "engine/actions/actions.h"
#include "meta/conditions.h"
#include "records/economy/chapters.h"

namespace game {

using namespace engine::actions;

namespace {

constexpr float kNudgeDistance = 10;
constexpr float kNudgeSeconds = 0.2f;
constexpr float kSquashSeconds = 0.1f;
constexpr engine::Vec2 kSquash{0.9f, 1.1f};

void wiggle(EntityNode& arrow, ArrowSide side) {
    // Left moves by +10 and right by -10, then back by the same amount, so that repeated wiggles
    // don't drift.
    const engine::Vec2 inwards{side == ArrowSide::Left ? kNudgeDistance : -kNudgeDistance, 0};
    arrow.runAction(sequence(ease(easing::bounceOut, moveBy(kNudgeSeconds, inwards)),
                             ease(easing::bounceOut, moveBy(kNudgeSeconds, -inwards)),
                             scaleTo(kSquashSeconds, kSquash.x, kSquash.y),
                             scaleTo(kSquashSeconds, arrow.getScaleX(), arrow.getScaleY())));
}

}  // namespace

bool isChapterOpen(const ConfChapter* chapter) {
    return chapter && Conditions::check(chapter->open_condition);
}

Neighbour neighbourOf(const ConfChapter* chapter) {
    return isChapterOpen(chapter) ? Neighbour::Open : Neighbour::Locked;
}

void updateChapterArrow(EntityNode* arrow, ArrowSide side, Neighbour neighbour) {
    if (!arrow) return;
    arrow->setVisible(neighbour != Neighbour::None);
    if (neighbour == Neighbour::Locked) {
        NodeUtils::grayFx(arrow, true, true);
        return;
    }
    // The active flag keeps the grey from being taken off anew on every frame.
    if (neighbour == Neighbour::Open && !arrow->isActive()) NodeUtils::grayFx(arrow, false, false);
    // A new wiggle waits until the last one is over, after 0.6 s, so the scale that it reads and
    // returns to is the arrow's scale at rest.
    if (arrow->getNumberOfRunningActions() == 0) wiggle(*arrow, side);
}

}  // namespace game
