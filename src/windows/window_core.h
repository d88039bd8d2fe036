// The life that all windows share: built from an asset symbol over a dimmed screen, dropped in by a window stack, and
// slid away when closed. With it come the means by which a window fills its content.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "display/nodes/stack_node.h"
#include "display/nodes/window_base.h"
#include "engine/text/label.h"
#include "records/base/resource_ref.h"
#include "windows/pager.h"

namespace game {

class WindowCore : public WindowBase {
public:
    using Callback = std::function<void()>;
    using Pager = game::Pager;
    using PageMaker = std::function<engine::Layout*(Pager* pager, unsigned index)>;

    /// A window class names its symbol by hiding these.
    static constexpr const char* kLib = "hud/hud";
    static constexpr const char* kLinkid = "";

    // Life

    /// Builds the content, then calls assemble and initWindow.
    virtual bool init();
    /// Called by the stack: showAct and the opening sound.
    void onShow() override;
    /// Closes the window through `close`, once. From here on no button inside it does anything.
    void onClose() final;
    bool isClosing() const final { return _closing; }
    virtual void onBackPressed() { onClose(); }

    /// The outermost stack above the window, where it pushes the windows that it opens. Null if it has no stack of its
    /// own.
    virtual StackNode* getRootStackNode();
    /// Pushes a window on that stack. False if it is null, if there is no stack, or if its like is there already.
    bool open(engine::Node* window);
    /// The same, but on the main menu's stack while that is the running scene.
    bool openInMainMenu(engine::Node* window);

    // Parts. A path is node names joined by "/", each searched for at any depth beneath the one before, starting from
    // `root` or else the window. Only findChildByPath keeps quiet about a part that is missing or of another type; the
    // others log its path, do nothing and give null.

    template <class N = engine::Node>
    N* findChildByPath(std::string_view path, engine::Node* root = nullptr) {
        return dynamic_cast<N*>(walk(path, root));
    }

    template <class N = engine::Node>
    N* expect(std::string_view path, engine::Node* root = nullptr) {
        N* part = findChildByPath<N>(path, root);
        if (!part) reportMissing(path);
        return part;
    }

    /// The node built from the symbol.
    engine::Node* getContent() const { return getChildByName(kContentName); }
    /// Its height with all that it holds.
    float getContentHeight() const;

    engine::Node* setPartVisible(std::string_view path, bool visible, engine::Node* root = nullptr);

    /// Fits the font size to the label's box; see fitText. With `freeHeight` the box follows the text afterwards.
    engine::Label* setText(std::string_view path, const std::string& text, bool freeHeight = false,
                           engine::Node* root = nullptr);
    /// Leaves the font size as it is.
    engine::Label* setPlainText(std::string_view path, const std::string& text, engine::Node* root = nullptr);

    /// A `text` that is not empty is fitted into the node's first label. For the rest see NodeUtils::setBtnTouchEvent.
    engine::Node* addButton(std::string_view path, const std::string& text, Callback onTap, float touchScale = 1,
                            bool pop = true, engine::Node* root = nullptr, bool swallow = true);
    /// A button that does not swell when pressed.
    engine::Node* addFlatButton(std::string_view path, const std::string& text, Callback onTap) {
        return addButton(path, text, std::move(onTap), 1, false);
    }
    /// Makes "close_btn" a button that answers at twice its size. It closes the window unless `onTap` is given.
    engine::Node* addCloseButton(Callback onTap = nullptr);
    /// Keeps every touch that no button inside takes from what lies beneath the window.
    void swallowTouches();

    using EntityNode::setImage;
    /// Puts a picture into a holder, unless the last call for that path and root put the same one there.
    EntityNode* setImage(std::string_view path, const ResourceRef& image, bool fit = true,
                         engine::Node* root = nullptr);
    /// Fits a picture that is already built into a holder. A null picture leaves the holder as it is.
    EntityNode* fitPicture(std::string_view path, engine::Node* picture, engine::Node* root = nullptr);

    /// A pager of the placeholder's size and place, for the caller to add. Its events go to pageViewEvent. Null for a
    /// null placeholder.
    Pager* addPager(engine::Node* placeholder, const PageMaker& makePage, unsigned count);

    /// For an answer that may come late: the result runs `callback` only while the window exists and is not closing.
    Callback whileOpen(Callback callback);

protected:
    static constexpr const char* kContentName = "asset";
    static constexpr const char* kBackgroundName = "background";
    static constexpr const char* kShowSound = "sound/sfx/win_in.ogg";
    static constexpr const char* kCloseSound = "sound/sfx/win_out.ogg";

    // The steps that a window may replace

    /// Hides the window and centres the content on a dimmed screen, beside a stack of the window's own.
    virtual void assemble(engine::Node* content);
    /// Fills the content.
    virtual bool initWindow() { return true; }
    /// Dims the screen, drops the content in, and then calls onShowFinished.
    virtual void showAct();
    virtual void onShowFinished() {}
    /// What the first onClose does: hideAct and the closing sound.
    virtual void close();
    /// Slides the content off the screen, and then calls `leave`.
    virtual void hideAct();
    virtual void onHideFinished() {}
    virtual void pageViewEvent(engine::Ref* /*sender*/, engine::PageView::Event /*event*/) {}

    // Pieces for those who do

    static engine::Size visibleSize();
    /// Like assemble, but the screen is never dimmed.
    void assembleUndimmed(engine::Node* content);
    /// Names the content and adds it.
    void addContent(engine::Node* content);
    /// Adds the window's own stack.
    void addStackNode();
    /// Both are timed to the usual animations.
    void playShowSound();
    void playCloseSound();
    /// Moves the content to that height over the hide time, and then calls `leave`.
    void slideOutTo(float y);
    /// Calls onHideFinished and removes the window.
    void leave();

    float showTime = 0.7f;
    float hideTime = 0.3f;
    StackNode* stackNode = nullptr;

private:
    void assembleOver(engine::Node* content, uint8_t backgroundOpacity);
    engine::Node* walk(std::string_view path, engine::Node* root);
    void reportMissing(std::string_view path) const;

    std::map<std::pair<std::string, const engine::Node*>, ResourceRef> imageRefs;
    bool _closing = false;
};

}  // namespace game
