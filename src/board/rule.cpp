/*
 * Fills the shared rules in the order of the members' declaration: the record comes first, because
 * the swap table and the goals timeout are read through it.
 */
#include "board/rule.h"

#include "board/board_host.h"
#include "records/board/special_swaps.h"
#include "resources/config_manager.h"

namespace game {

Rule::Rule()
    : _conf(&ConfigManager::getInstance().require<ConfRule>("@config/rule")),
      _specialSwaps(ConfigManager::getInstance().expect<ConfSpecialSwaps>(_conf->special_swap)),
      _cellSize(BoardHost::getInstance().measureCell()),
      _goalsTimeout(_conf->wnd_goals_timeout) {}

}  // namespace game
