// The rules that every board plays by, looked up once.
#pragma once

#include "records/board/rule.h"
#include "runtime/geometry.h"
#include "runtime/singleton.h"

namespace game {

struct ConfSpecialSwaps;

/// First use must follow the loading of the configuration and, for the cell size, of the board's art.
class Rule {
public:
    static Rule& getInstance() { return runtime::Singleton<Rule>::get(); }
    static void destroyInstance() { runtime::Singleton<Rule>::destroy(); }

    const ConfRule& conf() const { return *_conf; }
    /// Null when the rule record names no table; no swap is special then.
    const ConfSpecialSwaps* specialSwaps() const { return _specialSwaps; }
    runtime::Size getCellSize() const { return _cellSize; }
    /// Seconds after which the goals window closes by itself.
    float getGoalsTimeout() const { return _goalsTimeout; }

private:
    friend class runtime::Singleton<Rule>;
    Rule();

    const ConfRule* _conf = nullptr;
    const ConfSpecialSwaps* _specialSwaps = nullptr;
    runtime::Size _cellSize;
    float _goalsTimeout = 0;
};

inline const ConfRule& boardRules() {
    return Rule::getInstance().conf();
}

}  // namespace game
