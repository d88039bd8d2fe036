// The fixture of the view's tests: the packed content, a screen, and no error in the log.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "board/rule.h"
#include "support/board_view/shown_board.h"
#include "support/board_view/view_invariant.h"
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
        std::vector<EntityNode*> found;
        for (engine::Node* child : root->getChildren()) {
            auto* entity = dynamic_cast<EntityNode*>(child);
            if (entity && entity->getSymbolHash() == ResourceRef::symbolId(library, name)) found.push_back(entity);
            for (EntityNode* deeper : findAll(child, library, name)) found.push_back(deeper);
        }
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
