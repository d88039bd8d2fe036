// How an object's view shows a hit.
#include <utility>

#include "board/object_data.h"
#include "board/rule.h"
#include "board_view/object_view.h"
#include "board_view/stagecraft.h"
#include "display/assets/asset_factory.h"
#include "engine/actions/actions.h"

namespace game {

using namespace engine::actions;

namespace {

// The label in a destroy clip at which the hit counts. playDestroyClip() also copes with a clip
// that lacks it.
constexpr const char* kHitLabel = "die";
/// What getActionName() gives while a destroy clip plays.
constexpr std::string_view kDestroyClipAction = "operator()";

void run(const ObjectView::Callback& callback) {
    if (callback) callback();
}

}  // namespace

// Interrupts the running animation, then takes one of two ways: a dying object whose kind names a
// destroy clip gets that clip, and any other hit goes through diePlainly().
void ObjectView::die(float wait, Callback first, Callback second) {
    checkAction("die");
    if (MovieClipNode* picture = getClip()) picture->pauseClip();

    const bool hasClip = _object && _object->isPrepareToDie() && !_object->getConfig()->destroy_view.lib.empty();
    if (!hasClip) {
        diePlainly(wait, std::move(first), second);
        return;
    }

    const auto playClip = [this, first, second] {
        if (MovieClipNode* clip = AssetFactory::createMovieClip(_object->getConfig()->destroy_view)) {
            playDestroyClip(*clip, first, second);
        } else {
            // The clip could not be made. Forgetting the stored callback first keeps diePlainly()
            // from running `first` and `second` when it interrupts this action; it then gets both
            // anew, with no further wait.
            endAction();
            diePlainly(0, first, second);
        }
    };
    startAction("die", sequence(delay(wait), call(playClip)), [first, second] {
        run(first);
        run(second);
    });
}

void ObjectView::diePlainly(float wait, Callback first, const Callback& second) {
    // Nothing here waits for `second`, so it runs before the delay has even begun.
    run(second);
    const float seconds = boardRules().die_duration;
    // A view without an object counts as dying, so it too shrinks, fades and leaves its parent.
    const bool dying = !_object || _object->isPrepareToDie();
    const bool sinks = _object && _object->getConfig()->die_fall_animation;
    setLocalZOrder(kHit);

    // The callback runs before the object is let go, so it can still read getObject().
    const auto hit = [this, dying] {
        finishAction();
        if (dying) _object.reset();
    };
    // Only a survivor gets here. A sinking one has moved down by half a cell and must return to
    // its resting place.
    const auto recover = [this, sinks] {
        if (sinks) setPosition(_origin);
        showWound();
    };
    startAction("die",
                sequence(delay(wait), call(hit),
                         spawn(dying ? spawn(scaleTo(seconds, 0), fadeOut(seconds)) : delay(seconds),
                               sinks ? moveBy(seconds, {0, -_cellSize.height / 2}) : delay(seconds)),
                         dying ? removeSelf() : call(recover)),
                std::move(first));
    // Set after startAction(), which may first settle what an interrupted animation still owed. A
    // survivor owes its new frame until showWound() pays.
    _owesWound = !dying;
}

// Clearing the debt while reading it makes the frame change once, whoever calls first.
void ObjectView::showWound() {
    if (std::exchange(_owesWound, false)) showHitPoints();
}

/// The stored callback, `first` and then `second`, is still the one that die() gave.
void ObjectView::playDestroyClip(MovieClipNode& clip, const Callback& first, const Callback& second) {
    const ConfObject& conf = *_object->getConfig();
    setLocalZOrder(kRaised);
    if (_picture) _picture->setVisible(false);
    clip.setPosition(center());
    // A clip that stood still would hold the board for ever.
    if (conf.die_time_compression > 0) clip.setTimeCompression(conf.die_time_compression);
    // Reads the object's kind, so it must come before the branch below that lets go of the object.
    putPictureInto(clip);
    _actionName = kDestroyClipAction;

    const auto hit = [this](MovieClipNode*) {
        finishAction();
        _object.reset();
    };
    if (clip.haveLabel(kHitLabel)) {
        clip.setOnLabelCallback(kHitLabel, hit);
    } else {
        // Without the label the hit counts at once. Only `second` is stored, since `first` runs
        // here and must not run again when the clip ends.
        markRunning(kDestroyClipAction, second);
        run(first);
        _object.reset();
    }
    // This also calls back for a clip that has ended before its label.
    const auto leave = [this, hit](MovieClipNode* ended) {
        hit(ended);
        removeFromParent();
    };
    clip.setOnEndCallback(leave, PlayMode::StopAtEnd);
    addChild(&clip, 0);
}

// Shows the object's own picture inside the destroy clip, in the child that the kind names. If
// that child is missing or is no EntityNode, no picture is built and the clip plays without it.
void ObjectView::putPictureInto(MovieClipNode& destroyClip) const {
    const ConfObject& conf = *_object->getConfig();
    if (conf.put_view_in_destroy_view.empty()) return;
    auto* holder = dynamic_cast<EntityNode*>(destroyClip.findChildByName(conf.put_view_in_destroy_view));
    EntityNode* picture = holder ? createPicture(conf.view) : nullptr;
    if (!picture) return;
    if (!conf.animation) freeze(*picture);
    holder->fitImage(picture, true);
}

}  // namespace game
