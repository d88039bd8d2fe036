// The fixture of the view's tests: the packed content, a screen, and no error in the log.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "board/rule.h"
#include "support/board_view/shown_board.h"
#include "support/board_view/view_invariant.h"
#include "support/engine/descendants.h"
#include "support/kavrel/random_seed.h"
#include "support/runtime/log_capture.h"
#include "support/sound/sound_log.h"

namespace game {

using support::packedStage;
using support::ShownBoard;

class BoardViewTest : public testing::Test {
protected:
    BoardViewTest() {
        support::loadBoardContent();
        support::seedRandom(1);
    }
    ~BoardViewTest() override {
        EXPECT_EQ(log.errors().empty(), !expectsErrors) << testing::PrintToString(log.errors());
    }

    /// Has a move at the bottom left, (2, 1) down, which makes a row of three reds.
    static support::TextStage plainStage() { return packedStage({"BYPBY", "YPBYP", "GBRGB", "RRGYP"}); }

    static testing::AssertionResult showsModel(ShownBoard& board) {
        return support::viewShowsBoard(board.view(), board.data());
    }

    /// The descendants that were built from a symbol.
    static std::vector<EntityNode*> findAll(const engine::Node* root, std::string_view library, std::string_view name) {
        const auto symbol = ResourceRef::symbolId(library, name);
        std::vector<EntityNode*> found = support::descendantsOf<EntityNode>(*root);
        std::erase_if(found, [symbol](const EntityNode* node) { return node->getSymbolHash() != symbol; });
        return found;
    }

    long timesHeard(const std::string& effect) const {
        return std::count(sounds.paths().begin(), sounds.paths().end(), "sound/sfx/" + effect + ".ogg");
    }

    support::LogCapture log;
    bool expectsErrors = false;
    support::SoundLog sounds;
    support::Stage stage;
};

}  // namespace game
