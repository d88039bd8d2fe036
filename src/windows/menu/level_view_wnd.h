// The card of one chapter, whose button leads to the level map. It belongs to the chapter carousel, which no screen
// shows.
#pragma once

#include <vector>

#include "engine/actions/action.h"
#include "windows/window.h"

namespace game {

struct ConfChapter;

class LevelViewWnd : public Window<LevelViewWnd> {
public:
    static constexpr const char* kLinkid = "LevelView";

    explicit LevelViewWnd(const ConfChapter* shownChapter) : chapter(shownChapter) {}

    virtual const ConfChapter* getProto() const { return chapter; }

    /// Fades in, and locks all buttons meanwhile.
    void onShow() override;

    /// An action that drops an item for each modifier of each level into place. `done` follows the last item of the
    /// last level, and so never runs if that level has none.
    engine::Action createLevelViewUpdater(Callback done);

private:
    void assemble(engine::Node* content) override;
    bool initWindow() override;
    void close() override;
    void openMap();
    void dropItems(const Callback& done);

    const ConfChapter* chapter;
    std::vector<EntityNode*> items;
};

}  // namespace game
