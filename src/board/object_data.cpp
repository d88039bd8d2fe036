/*
 * Keeps an object's changing state in step with its kind. A new kind, a spawner's placeholder and
 * a return to an earlier state all pass through setConfig(), which updates the kind, its id and
 * its traits together and has the cell refresh its summary. Powers are held as pointers to records
 * in a list that can differ from the kind's own, and that list also affects matching and score.
 */
#include "board/object_data.h"

#include <algorithm>

#include "board/board_host.h"
#include "board/cell_data.h"
#include "board/lists.h"
#include "board/rule.h"
#include "kavrel/log.h"
#include "records/board/power.h"
#include "records/board/special_swaps.h"
#include "resources/config_manager.h"

namespace game {

const ConfRandom ObjectData::_stub = _setupStub();

// These two fields give the placeholder its movable and physical traits before it has a real kind.
ConfRandom ObjectData::_setupStub() {
    ConfRandom kind;
    kind.gravity = 1;
    kind.physical = 1;
    return kind;
}

ObjectData::ObjectData(const ConfObject& conf, int x, int y) : ObjectData(x, y) {
    initConfig(conf, true);
}

void ObjectData::setConfig(const ConfObject& conf) {
    _config = &conf;
    _kindId = conf.id;
    _traits = Traits(conf);
    // This must follow the new traits, because the cell's summary is built from those of its
    // objects. A newly constructed object has no cell yet and skips it.
    if (_cell) {
        _cell->summarize();
    }
}

void ObjectData::clearMarks() {
    _prepare_to_die = false;
    _self_destroying = false;
    _power_applied = false;
    _removed = false;
}

void ObjectData::initConfig(const ConfObject& conf, bool clearPowers) {
    setConfig(conf);
    _score = conf.score;
    _score_add = 0;
    _bonus = 1;
    _config_changed = true;
    // Runs after the bonus is reset. With clearPowers false, powers gained earlier stay in front
    // of the kind's own.
    addPowers(conf.powers, clearPowers);
    clearMarks();
    _hp = conf.hp;
    // Loot is rolled once, on leaving the placeholder state. Dropping the spawner afterwards keeps
    // later transformations from rolling again, and the loot already won stays.
    if (_spawner) {
        _loot = BoardHost::getInstance().rewardPick(_spawner->reward);
        _spawner = nullptr;
    }
    resetDoppelganger();
}

void ObjectData::setSpawner(const GeneratorData::Spawner* spawner) {
    _spawner = spawner;
    setConfig(_stub);
}

std::vector<const ConfObject*> ObjectData::getCandidates() const {
    // The spawner has to be asked first: the placeholder's own kind is also a ConfRandom, and its
    // list is empty.
    if (_spawner) {
        return _spawner->kinds;
    }
    if (_config && _config->isExactly<ConfRandom>()) {
        return findKinds(static_cast<const ConfRandom*>(_config)->random);
    }
    return {};
}

// A matcher with powers accepts an object that has at least one of them. A matcher without powers
// wants a plain object: one with no powers, or with none beyond those its kind lists. A chip that
// gained a power in play therefore fails it.
bool ObjectData::operator==(const ObjectWithPower& matcher) const {
    if (!matcher.power.empty()) {
        return havePowerLikeThis(matcher.power) && contains(matcher.object, _kindId);
    }
    const auto isInborn = [this](const ConfPower* power) { return contains(_config->powers, power->id); };
    return contains(matcher.object, _kindId) && std::ranges::all_of(_powers, isInborn);
}

void ObjectData::addPowers(const std::vector<uint32_t>& ids, bool clear) {
    if (clear) {
        _powers.clear();
    }
    for (uint32_t id : ids) {
        if (const auto* power = ConfigManager::getInstance().expect<ConfPower>(id)) {
            _powers.push_back(power);
            // A power that drops the score also discards the bonus built up so far, so it does not
            // return if the power is later disabled.
            if (power->drop_score) {
                _bonus = 1;
            }
        }
    }
}

bool ObjectData::disablePowerLikeThis(const std::vector<uint32_t>& ids) {
    return std::erase_if(_powers, [&](const ConfPower* power) { return contains(ids, power->id); }) > 0;
}

bool ObjectData::havePowerLikeThis(const std::vector<uint32_t>& ids) const {
    return std::ranges::any_of(_powers, [&](const ConfPower* power) { return contains(ids, power->id); });
}

bool ObjectData::havePowerLikeThis(const ObjectData& other) const {
    return std::ranges::any_of(_powers, [&](const ConfPower* power) { return other.havePower(power->id); });
}

bool ObjectData::havePower(uint32_t id) const {
    return std::ranges::any_of(_powers, [id](const ConfPower* power) { return power->id == id; });
}

bool ObjectData::isDropScore() const {
    return std::ranges::any_of(_powers, [](const ConfPower* power) { return power->drop_score != 0; });
}

bool ObjectData::isVirus() const {
    return std::ranges::any_of(_powers, [](const ConfPower* power) { return power->like_a_virus != 0; });
}

bool ObjectData::isKillAfterWin() const {
    // The check for empty is needed because all_of is true for an empty list, which would include
    // objects without powers.
    return !_powers.empty() &&
           std::ranges::all_of(_powers, [](const ConfPower* power) { return power->shoot_after_win != 0; });
}

void ObjectData::markRemoved() {
    _prepare_to_die = true;
    _removed = true;
    _hp = 0;
}

uint32_t ObjectData::getScore() const {
    // A score of 100 with a bonus of 3, one doppelganger and 50 added points gives 50 + 100 * 3 *
    // 2 = 650. A power that drops the score cancels the added points too.
    return isDropScore() ? 0 : _score_add + _score * _bonus * (_doppelganger + 1);
}

void ObjectData::upBonus() {
    if (!isDropScore()) {
        _bonus = std::min(_bonus + 1, boardRules().max_hero_bonus);
    }
}

// From the states {A, B} the object becomes B and keeps {A} as its store. Powers, score and hit
// points come from the saved state, not from the kind's record, so changes made in play survive.
void ObjectData::initRaw(std::vector<Raw> states) {
    KAVREL_ASSERT(!states.empty());
    Raw& last = states.back();
    setConfig(*last.config);
    _score = last.score;
    _score_add = last.score_add;
    _bonus = last.bonus;
    _doppelganger = last.doppelganger;
    _powers = std::move(last.powers);
    _hp = last.hp;
    _loot = std::move(last.loot);
    clearMarks();
    // Only now may the last state go, because the reference above points into it.
    states.pop_back();
    _store = std::move(states);
}

void ObjectData::setTutorialFlag(bool inTutorial, bool running) {
    _in_tutorial = inTutorial;
    _tutorial_run = running;
}

}  // namespace game
