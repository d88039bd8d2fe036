// The day's three quests, each to be played or claimed from its row. Building it marks the quests as seen.
#pragma once

#include "windows/window.h"

namespace game {

struct ConfChapter;
struct ConfLevel;
struct DataDailyQuests;

class DailyWnd : public Window<DailyWnd> {
public:
    static constexpr const char* kLinkid = "DailyQuestWindow";

private:
    bool initWindow() override;

    void fillRow(engine::Node* row, const DataDailyQuests& quest);
    /// Says what the quest asks for, and gives what the row's button does while the quest is open.
    Callback describeTask(engine::Node* row, const DataDailyQuests& quest);
    void showClaimed(engine::Node* row);

    void play(const ConfLevel& level, const ConfChapter& chapter);
    void claim(engine::Node* row, uint32_t quest);
};

}  // namespace game
