// Draws one object of the board and plays its animations. The sources in object/ follow the groups of this header.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "board/object_ref.h"
#include "board_view/tilt.h"
#include "display/clips/play_mode.h"
#include "display/nodes/entity_node.h"

namespace game {

class AssetSymbol;
class MovieClipNode;
struct ConfObject;
struct ResourceRef;

/// As large as a cell, and placed by its centre. It shares in its object, which therefore stays readable after the
/// board has swept it up.
///
/// An animation's callback may be empty. It runs once: at the animation's end, or when another interrupts it.
class ObjectView : public engine::Node {
public:
    using Callback = std::function<void()>;

    /// In place of a duration: the rules' `swap_duration`.
    static constexpr float kSwapDuration = -1;

    /// The object must have a kind.
    explicit ObjectView(ObjectRef object);

    /// Null once a dying view has let go of it.
    const ObjectRef& getObject() const { return _object; }
    uint32_t getLayer() const { return _layer; }
    /// Null for an object that has none.
    EntityNode* getPicture() const { return _picture; }
    const std::vector<engine::RefPtr<EntityNode>>& getPowerOverlays() const { return _powerOverlays; }

    // Place

    /// Where the view rests.
    engine::Vec2 getOrigin() const { return _origin; }
    /// Puts the view there, to rest.
    void placeAt(engine::Vec2 origin);
    /// Snaps to the object's cell, upright.
    void updatePosition();
    void startFollow(engine::Vec2 worldPoint);
    /// Moves with the finger, by half a cell at most.
    void followToTouch(engine::Vec2 worldPoint);

    // Looks

    /// Replaces the picture if the object's kind has changed, and has it play or show the hit points left.
    void updateChipSprite();
    void createView(const ResourceRef& ref);
    /// A box that holds jewelry shows the icon of its rarity.
    const AssetSymbol* ifIsBoxUseSpecialSymbol(const AssetSymbol* symbol) const;
    /// Builds the marks of the object's powers anew.
    void addPower();
    void addLensFlare(EntityNode* flare);
    /// Shows on a badge how many objects this one counts as, if that is more than one.
    void updateBonus();
    void updateFlickering(float phase);
    /// Plays the picture once from its start.
    void playAnimation();
    void onAcceleration(const engine::Acceleration& sample);
    void update(float seconds) override;

    // Animations

    void moveToNewPosition(engine::Vec2 target, Callback done, float duration = kSwapDuration);
    void backToOriginPosition(Callback done = nullptr);
    /// Nudges towards the partner of a hinted move. Without a partner nothing happens, and `done` is dropped.
    void jump(const ObjectView* partner, bool raise, Callback done);
    void shake();
    void transformSpawn(float wait, Callback done);
    void shuffleAnimation(Callback done);
    void runActions(std::vector<engine::Action> steps);
    void chose();
    void unchose();
    /// Repeats the action, with a rest between, for as long as `goesOn` holds after it. Other actions are left alone.
    void pulse(engine::Action action, std::function<bool()> goesOn);
    /// A jumper leaves no trail, so `done` is never called.
    void trail(engine::Vec2 /*from*/, engine::Vec2 /*to*/, float /*duration*/, const Callback& /*done*/) {}

    /// Interrupts the running animation, if there is one, and calls its callback. Any `successor` does so alike.
    void checkAction(std::string_view successor);
    /// Forgets the running animation's callback.
    void endAction();
    /// Stops every action, and leaves the view as they would have left it.
    void stopAndRest();
    /// The last animation that was started, for diagnostics.
    std::string_view getActionName() const { return _actionName; }

    // Death

    /// Shows a hit; the view of an object that has died of it leaves its parent in the end. `first` runs at the moment
    /// of the hit. `second` runs at once, unless the object has a clip for its death: then after `first`.
    void die(float wait, Callback first, Callback second = nullptr);

private:
    /// The order among the views of one layer.
    enum Depth { kHit = -10, kMoved = 0, kResting = 1, kRaised = 10, kDragged = 100 };

    engine::Vec2 center() const { return {_cellSize.width / 2, _cellSize.height / 2}; }
    MovieClipNode* getClip() const;
    EntityNode* createPicture(const ResourceRef& ref) const;
    void createAppearView();
    void showPicture(EntityNode* picture, PlayMode mode);
    void showHitPoints();
    void addPowerOverlay(const ConfPower& power, const ResourceRef& ref, engine::Vec2 offset, int depth, float scale);
    void addBonusBadge();

    /// Interrupts the running animation and starts this one, which must call finishAction() at some point.
    void startAction(std::string_view name, engine::Action action, Callback done);
    void markRunning(std::string_view name, Callback done);
    void finishAction();
    /// Starts an animation whose callback follows its last step.
    void play(std::string_view name, engine::Action action, Callback done);
    void settleAtScale(float scale);
    void showNewLook();
    void showWound();

    void diePlainly(float wait, Callback first, const Callback& second);
    void playDestroyClip(MovieClipNode& clip, const Callback& first, const Callback& second);
    void putPictureInto(MovieClipNode& destroyClip) const;

    std::string_view _actionName;
    bool _actionRunning = false;
    Callback _storedCallback;
    ObjectRef _object;
    engine::Vec2 _followStart;
    engine::Size _cellSize;
    engine::Vec2 _origin;
    uint32_t _layer = 0;
    std::vector<engine::RefPtr<EntityNode>> _powerOverlays;
    engine::RefPtr<EntityNode> _picture;
    Tilt _tilt;
    engine::RefPtr<EntityNode> _bonusBadge;

    // What running actions have yet to show, for stopAndRest().
    float _restingScale = 1;
    bool _owesNewLook = false;
    bool _owesWound = false;
    engine::ActionId _pulse = engine::ActionId::None;
};

bool isMulticolor(const ConfObject* conf);

}  // namespace game
