// The level map: a page of level buttons for each chapter, over a bar with the chapter's stars, its gift and the shop.
// The page that it shows is the game's current chapter.
#pragma once

#include <vector>

#include "meta/game_helpers.h"
#include "windows/window.h"

namespace game {

class LevelSelectWnd : public Window<LevelSelectWnd> {
public:
    static constexpr const char* kLinkid = "LevelSelectWindow";
    static constexpr unsigned kLevelsPerPage = 20;

    /// The map opens on the game's current chapter, whichever is named here.
    explicit LevelSelectWnd(const ConfChapter* /*chapter*/) {}

    void update(float seconds) override;
    /// Turns to the page of the game's current chapter.
    void syncCurrentCrystall();

private:
    void assemble(engine::Node* content) override { assembleUndimmed(content); }
    bool initWindow() override;
    void fitToScreen();
    bool addPages();
    void addArrows();
    void addLowBar();

    void updateArrows();
    void updatePage();
    /// Null on a page whose chapter has no record, and without pages.
    const ConfChapter* shownChapter() const;
    void showNextGift();

    // The pages, in level_select_pages.cpp. They are filled once.

    engine::Layout* makePage(ConfigId chapterId, unsigned index);
    void showScenery(EntityNode* page, const ConfChapter* chapter, unsigned index);
    void fillPage(EntityNode* page, const ConfChapter* chapter, unsigned index);
    void fillSlot(engine::Node* slot, const LevelInfo& level, bool chapterOpen, size_t number);
    void playLevel(ConfigId levelId, const ConfChapter* chapter, unsigned pageIndex);

    uint32_t currentPage = 0;
    Pager* pager = nullptr;
    EntityNode* arrowLeft = nullptr;
    EntityNode* arrowRight = nullptr;
    std::vector<const ConfChapter*> pageChapters;  ///< Null for a chapter without a record.
};

/// Makes a level button and its number pulse for good. Both must hang from their top left corners.
void vibrate_block(EntityNode* node, engine::Label* label);

/// Whether the player holds the trophy of the chapter's boss level.
bool is_bosslvl_completed(const ConfChapter* chapter);

}  // namespace game
