/*
 * Lays the pillars out around the centre slot, works out how far the current one still has to
 * travel and picks the one that takes its place. It moves nothing by itself between resets: the
 * caller applies the amount from calcPillarMoveAmount() and asks checkSwitch() before
 * switchCrystal(). The arrows and the chapter card follow currentPillar, so they need an update
 * after each switch. The track must be filled first.
 */
#include "scenes/menu/chapter_carousel.h"

#include <cmath>
#include <limits>

#include "kavrel/log.h"
#include "windows/menu/chapter_arrow.h"
#include "windows/menu/level_view_wnd.h"

namespace game {
namespace {

constexpr float kNegligibleMove = 0.1f;
constexpr float kSwitchDistance = 120;

// The state of a swipe along the track, for the touch handling that a screen with a carousel would add.
[[maybe_unused]] TrackPoint start_pos{{300, 400}, 200};
[[maybe_unused]] float swipe_distance = 0;
[[maybe_unused]] float delta_x = 0;
[[maybe_unused]] bool moved = false;
[[maybe_unused]] bool moving_pillars = false;

// The infinite distance stands for no candidate, so with a single pillar checkSwitch() is false.
struct Candidate {
    size_t index = 0;
    float distance = std::numeric_limits<float>::infinity();
};

/// The pillar, other than the current one, that is nearest to the centre.
Candidate nearestOther(const ChapterCarousel& carousel) {
    Candidate nearest;
    for (size_t i = 0; i < carousel.pillars.size(); ++i) {
        if (i == carousel.currentPillar) continue;
        const engine::Vec2 place = carousel.pillar(i).getView()->getPosition();
        const float distance = place.distanceTo(trackSlot(center_crystal_idx()).position);
        // The strict comparison lets the lower index win a tie.
        if (distance < nearest.distance) nearest = {i, distance};
    }
    return nearest;
}

}  // namespace

Chapter& ChapterCarousel::pillar(size_t index) const {
    KAVREL_ASSERT(index < pillars.size());
    return *pillars[index];
}

// The current pillar takes the centre slot and the others follow to the right, both indices
// wrapping round. With 5 pillars, 5 slots and pillar 1 current, pillars 1, 2 and 3 take slots 2, 3
// and 4, and pillars 4 and 0 take slots 0 and 1.
void ChapterCarousel::resetCrystals() {
    size_t pillarIndex = currentPillar;
    size_t slotIndex = center_crystal_idx();
    for (unsigned placed = 0; placed < MAX_PILLARS; ++placed) {
        EntityNode* view = pillar(pillarIndex).getView();
        view->setPosition(trackSlot(slotIndex).position);
        view->setPositionZ(trackSlot(slotIndex).z);
        pillarIndex = (pillarIndex + 1) % pillars.size();
        slotIndex = (slotIndex + 1) % _coords.size();
    }
}

float ChapterCarousel::calcPillarMoveAmount() const {
    const float centre = trackSlot(center_crystal_idx()).position.x;
    // Half of the remaining way, which slows the pillar as it arrives: from 100 away the moves are
    // 50, 25 and so on. Once the half is 0.1 or less the result is 0, which ends the glide.
    const float move = (centre - pillar(currentPillar).getView()->getPosition().x) / 2;
    return std::abs(move) <= kNegligibleMove ? 0 : move;
}

bool ChapterCarousel::checkSwitch() const {
    return nearestOther(*this).distance < kSwitchDistance;
}

void ChapterCarousel::switchCrystal() {
    // Without another pillar the search returns index 0, so checkSwitch() should have answered
    // true beforehand.
    previousPillar = std::exchange(currentPillar, nearestOther(*this).index);
}

void ChapterCarousel::updateArrows() {
    const auto neighbour = [this](size_t index) { return neighbourOf(pillar(index).getProto()); };
    // The arrows treat the chapters as a list with two ends, although the pillars go round in a
    // ring. The test also keeps currentPillar - 1 from wrapping below zero.
    const bool isFirst = currentPillar == 0;
    const bool isLast = currentPillar + 1 == pillars.size();
    updateChapterArrow(leftArrow, ArrowSide::Left, isFirst ? Neighbour::None : neighbour(currentPillar - 1));
    updateChapterArrow(rightArrow, ArrowSide::Right, isLast ? Neighbour::None : neighbour(currentPillar + 1));
}

void ChapterCarousel::updateBadges() {
    const ConfChapter* chapter = pillar(currentPillar).getProto();
    // If several cards are present, the last child counts, because a closed one may still be
    // fading out in front of it in the list.
    LevelViewWnd* shown = nullptr;
    for (engine::Node* child : cardStack->getChildren()) {
        if (auto* card = dynamic_cast<LevelViewWnd*>(child)) shown = card;
    }
    // The right card is already up, so repeated calls do not rebuild it.
    if (shown && shown->getProto() == chapter) return;
    if (shown) shown->onClose();
    // Not pushed: the stack would refuse the new card while the old one fades out.
    if (auto* card = LevelViewWnd::create(chapter)) cardStack->addChild(card);
}

}  // namespace game
