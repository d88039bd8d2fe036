// Buying, arming, spending and disarming boosters.
#include "records/economy/boosters.h"
#include "meta/game.h"
#include "records/board/level.h"
#include "scenes/level/grid.h"
#include "services/analytics.h"
#include "sound/sound_system.h"
#include "windows/level/booster_info.h"
#include "windows/level/buy_single_item_wnd.h"
#include "windows/level/game_hud.h"

namespace game {

namespace {

StockAmount oneOf(const ProtoBooster& booster) {
    return Stocks::amount_make(booster, 1);
}

}  // namespace

void Grid::selectBooster(const ProtoBooster* booster) {
    if (!isInputOpen()) return;
    // The state lags behind the armed booster while an animation holds its announcement back.
    const ProtoBooster* armed = _armedBooster;
    // With A armed, a press on A only disarms it, while a press on B disarms A and goes on to
    // useBooster. The copy is needed because endUseBooster clears the field, and A would then be
    // armed again at once.
    if (armed) endUseBooster();
    if (booster != armed) useBooster(booster);
}

void Grid::useBooster(const ProtoBooster* booster) {
    if (!booster || !isBoardIdle()) return;
    if (auto* card = _stack->find<BoosterInfo>()) {
        // An open card blocks a second booster. One that is still closing, as after a switch, is
        // removed at once, because the stack refuses a second window of the same kind.
        if (!card->isClosing()) return;
        card->removeFromParent();
    }
    view().unLightMove();

    if (!boosterStocks().economicsCheckSpend(oneOf(*booster))) {
        offerBooster(*booster);
        return;
    }
    logBoosterEvent(tutorialLendsBooster() ? "use tutorial booster" : "use booster", *booster);
    // Extra moves need no target, so they take effect and are spent here. Any other booster is
    // only armed, and onBoosterUsed spends it later.
    if (booster->isExactly<ProtoBoosterAdditionalMoves>()) {
        extendGame(static_cast<int>(recordCast<ProtoBoosterAdditionalMoves>(booster)->amount));
        spendBooster(*booster);
        Game::getInstance().save();
    } else {
        armBooster(*booster);
    }
}

void Grid::armBooster(const ProtoBooster& booster) {
    _stack->push(BoosterInfo::create(booster.big_icon, booster.hint, [this, &booster] {
        // By now the booster may have been used or swapped for another. The comparison keeps an
        // old card from disarming the new booster.
        if (_armedBooster == &booster) selectBooster(&booster);
        _hud->setBoosterInfoState(false);
    }));
    _hud->setBoosterInfoState(true);
    _armedBooster = &booster;
    board().prepareToUseBooster(booster);
    view().prepareToUseBooster(&booster);
    _dispatcher.push(EventData::createChangeState(GameState::BoosterTarget));
    if (tutorialLendsBooster()) view().animateBoosterTutorialTarget(board().getTutorialTarget());
}

void Grid::offerBooster(const ProtoBooster& booster) {
    const auto onBought = [this, &booster] {
        _hud->fillBoosters();
        // Only an idle level uses the purchase at once. In any other state the player has to press
        // the booster's button.
        if (_state == GameState::Idle) useBooster(&booster);
        logBoosterEvent("buy booster", booster);
        Game::getInstance().noteGoldSpent();
    };
    _stack->push(BuySingleItemWnd::create(oneOf(booster), booster.big_icon, booster.name.str(),
                                          booster.description.str(), booster.price, "", onBought));
}

void Grid::endUseBooster() {
    view().onLightMove();
    if (auto* card = _stack->find<BoosterInfo>()) card->onClose();
    // Has to run before _armedBooster is cleared below, since it compares the id of the booster
    // being put away.
    if (_armedBooster && _armedBooster->id == board().getBoosterForTutorial()) _hud->setTutorialDescription("");

    _armedBooster = nullptr;
    _hud->setBoosterInfoState(false);
    board().resetBooster();
    view().resetBooster();
    // A turn that is under way opens input itself when it ends.
    if (isBoardIdle()) _dispatcher.push(EventData::createChangeState(GameState::Idle));
}

/// Runs before the board applies the booster, so a tutorial is still at the step that lent it.
void Grid::onBoosterUsed(const ProtoBooster* booster) {
    if (!booster) return;
    if (!booster->sound.empty()) SoundSystem::getInstance().sfx(booster->sound);
    spendBooster(*booster);
    endUseBooster();
    // Saved after the spend, so the stored stock already reflects it.
    Game::getInstance().save();
    _hintArmed = true;
}

void Grid::spendBooster(const ProtoBooster& booster) {
    boosterStocks().economicsSpend(oneOf(booster));
    _hud->fillBoosters();
}

// Both the check and the spend come through here, so a lent booster is taken from the loan and not
// from the player's own stock. The choice is made anew at each call: if the tutorial step changed
// between the two, the wrong stock would pay.
Stocks& Grid::boosterStocks() const {
    Game& game = Game::getInstance();
    return tutorialLendsBooster() ? game.getTutorialStocks() : game.getStocks();
}

void Grid::logBoosterEvent(const char* event, const ProtoBooster& booster) const {
    Analytics::logFlurryEvent(event, Analytics::id2str(_level->id), Analytics::id2str(booster.id));
}

}  // namespace game
