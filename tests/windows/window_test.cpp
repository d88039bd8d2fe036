/*
 * Checks what windows get from their base class: creation, the way in and out, stacking, access to
 * their parts, text fitting and paging. Small windows defined here stand on symbols named by their
 * link ids, and one of them records its callbacks so that their order can be compared. Most tests
 * show a window, act on it by touch or by call, let the animations settle and then look at the
 * stage, the sounds or the log.
 */
#include "support/windows/window_test.h"

#include "display/node_utils.h"
#include "windows/text_fitting.h"
#include "windows/window.h"

namespace game {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Notes each finished animation and page event in `steps`. The constructor's argument becomes the
// result of initWindow(), so create(false) stands for a window whose filling fails and yields
// null.
class Plain : public Window<Plain> {
public:
    static constexpr const char* kLinkid = "StoryWindow";

    explicit Plain(bool succeeds = true) : _succeeds(succeeds) {}

    std::vector<std::string> steps;

private:
    bool initWindow() override { return _succeeds; }
    void onShowFinished() override { steps.emplace_back("shown"); }
    void onHideFinished() override { steps.emplace_back("hidden"); }
    void pageViewEvent(Ref*, Pager::Event) override { steps.emplace_back("turned"); }

    bool _succeeds;
};

// A second kind of window, needed because a stack refuses another window of a kind that it already
// holds.
struct Other : Window<Other> {
    static constexpr const char* kLinkid = "AskWindow";
};

struct WithoutSymbol : Window<WithoutSymbol> {
    static constexpr const char* kLinkid = "NoSuchWindow";
};

using Windows = support::WindowTest;

TEST_F(Windows, AreNotMadeWithoutTheirSymbolOrWhenFillingFails) {
    EXPECT_EQ(WithoutSymbol::create(), nullptr);
    EXPECT_EQ(Plain::create(false), nullptr);
}

TEST_F(Windows, DropInToTheMiddleOfADimmedScreenAndSlideAway) {
    // The reference keeps the window alive after it has left the stack, so that its steps can
    // still be read at the end.
    const engine::RefPtr<Plain> window = Plain::create();
    EXPECT_FALSE(window->isVisible());
    push(window);
    stage.step();
    EXPECT_LT(node("background").getOpacity(), 10);
    // The screen is 960 high and y grows upwards, so the panel starts with its middle above the
    // top edge.
    EXPECT_GT(screenBox(node("asset")).center().y, 960);

    settle();
    EXPECT_EQ(node("background").getOpacity(), 225);
    EXPECT_EQ(screenBox(node("background")), (engine::Rect{{0, 0}, {640, 960}}));
    EXPECT_NEAR(screenBox(node("asset")).center().y, 480, 0.5);
    stage.tap({5, 5});
    EXPECT_EQ(touchesBeneath, 1) << "only a window that asks for it is modal";

    window->onBackPressed();
    // The way out lasts between 0.25 and 0.35 seconds: the window is still listed at the first
    // check and gone at the second.
    stage.run(0.25f);
    EXPECT_THAT(openWindows(), SizeIs(1));
    stage.run(0.1f);
    EXPECT_THAT(openWindows(), IsEmpty());
    EXPECT_THAT(window->steps, ElementsAre("shown", "hidden"));
    EXPECT_THAT(sounds.paths(), ElementsAre("sound/sfx/win_in.ogg", "sound/sfx/win_out.ogg"));
}

TEST_F(Windows, CloseOnceAndAnswerNothingMeanwhile) {
    const engine::RefPtr<Plain> window = show(Plain::create());
    int answers = 0;
    const auto answer = [&] { ++answers; };
    NodeUtils::setBtnTouchEvent(&node("btn_ok"), answer, 1, false, true);
    // The wrapped callback runs while the window is open and does nothing once closing has begun.
    // This suits answers that arrive late.
    const auto lateAnswer = window->whileOpen(answer);
    tap("btn_ok");
    lateAnswer();
    EXPECT_EQ(answers, 2);
    settle();
    sounds.clear();

    // From here on the window is sliding away. The tap, the late answer and the second onClose()
    // fall into that time, so the count stays at 2 and one closing sound is heard, yet the tap
    // does not reach what lies beneath.
    window->onClose();
    tap("btn_ok");
    lateAnswer();
    stage.run(0.1f);
    window->onClose();
    settle();
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(touchesBeneath, 0);
    EXPECT_THAT(sounds.paths(), ElementsAre("sound/sfx/win_out.ogg"));
}

TEST_F(Windows, OpenOthersOnTheOutermostStack) {
    Plain* window = Plain::create();
    // A window that has not been shown yet is its own outermost stack holder; once shown, it opens
    // others on the stack that it stands on itself.
    EXPECT_EQ(window->getRootStackNode()->getParent(), window);
    show(window);
    EXPECT_TRUE(window->open(Other::create()));
    EXPECT_FALSE(window->open(Other::create()));
    EXPECT_FALSE(window->open(nullptr));
    EXPECT_THAT(openWindows(), ElementsAre("StoryWindow", "AskWindow"));
}

TEST_F(Windows, SkipAndLogAPartThatIsMissingOrOfAnotherKind) {
    Plain* window = show(Plain::create());
    EXPECT_EQ(window->findChildByPath(""), window);
    EXPECT_NE(window->findChildByPath<engine::Label>("asset/btn_ok/btn_text"), nullptr);
    // Looking for a part that is missing is no error, so nothing is logged. The three setters
    // below do log, one error each: for a part of another kind, for a path that leads nowhere, and
    // for a picture put on a text.
    EXPECT_EQ(window->findChildByPath("icon/btn_text"), nullptr);
    EXPECT_THAT(log.errors(), IsEmpty());

    EXPECT_EQ(window->setText("btn_ok", "Text"), nullptr);
    EXPECT_EQ(window->addButton("nowhere/btn_ok", "Text", nullptr), nullptr);
    EXPECT_EQ(window->setImage("txt_title", ResourceRef::to("kit", "coin")), nullptr);
    EXPECT_THAT(log.errors(), SizeIs(3));
}

TEST_F(Windows, BuildAPictureOnlyWhenItChanges) {
    Plain* window = show(Plain::create());
    const auto put = [&](const char* name) -> engine::RefPtr<engine::Node> {
        return window->setImage("icon", ResourceRef::to("kit", name))->getChildByTag(EntityNode::kFittedImageTag);
    };
    // Held by reference, so the old picture outlives its replacement. Its parent can then be read,
    // and its address cannot be reused by the new picture, which would upset the comparison.
    const auto coin = put("coin");
    EXPECT_EQ(put("coin"), coin);
    EXPECT_NE(put("heart"), coin);
    EXPECT_EQ(coin->getParent(), nullptr);
}

TEST_F(Windows, FitATextToItsBox) {
    // A line of this font is 1.115 times its size.
    const struct {
        const char* situation;
        float size;
        engine::Size box;
        std::string text;
        float fitted;
    } cases[] = {
        {"little to spare", 20, {200, 34}, "Hi", 20},
        {"grows until it is full", 12, {200, 28}, "Hi", 25},
        {"grows to the limit", 12, {200, 200}, "Hi", 30},
        {"starts above the limit", 40, {200, 200}, "Hi", 39},
        {"shrinks until it fits", 40, {200, 28}, "Hi", 25},
        {"shrinks to the limit", 20, {60, 20}, std::string(400, 'w'), 7},
        {"no height is one line", 20, {200, 0}, "Hi", 19},
    };
    // The expected sizes follow from the height of a line: size 25 needs 27.875 and fits into 28,
    // while 26 would need 28.99. In the first case 30 would fit too, with 33.45 of 34, but the
    // text stays at 20. Growing ends at 30, yet a text that starts at 40 with room enough goes
    // down one step to 39 and not to that limit.
    Plain* window = show(Plain::create());
    auto* label = window->expect<engine::Label>("txt_title");
    for (const auto& c : cases) {
        label->setFontSize(c.size);
        label->setDimensions(c.box);
        fitText(*label, c.text);
        EXPECT_EQ(label->getTTFConfig().fontSize, c.fitted) << c.situation;
    }

    // Asking for one line clears the height of the box and keeps its width.
    label->setDimensions({200, 50});
    window->setText("txt_title", "Hi", true);
    EXPECT_EQ(label->getDimensions(), (engine::Size{200, 0}));
}

TEST_F(Windows, PageOnlyTheWayThatIsAllowed) {
    Plain* window = show(Plain::create());
    auto* place = engine::make<engine::Node>();
    place->setContentSize({640, 400});
    place->setPosition(0, -600);
    Pager* pager = window->addPager(
        place, [](Pager*, unsigned) { return engine::make<engine::Layout>(); }, 3);
    window->getContent()->addChild(pager);
    const auto pageAfterDrag = [&](float fromX, float toX) {
        stage.drag({fromX, 400}, {toX, 400});
        settle();
        return pager->getCurrentPageIndex();
    };

    // Dragging to the left turns to the next page, here from 0 to 1, and dragging to the right
    // turns back.
    EXPECT_EQ(pageAfterDrag(600, 40), 1u);
    EXPECT_EQ(window->steps.back(), "turned");
    pager->nextEnabled = false;
    EXPECT_EQ(pageAfterDrag(600, 40), 1u);
    EXPECT_EQ(pageAfterDrag(40, 600), 0u);
    // Now forward is allowed and back is not, so the page goes from 0 to 1 and stays there.
    std::swap(pager->nextEnabled, pager->prevEnabled);
    EXPECT_EQ(pageAfterDrag(600, 40), 1u);
    EXPECT_EQ(pageAfterDrag(40, 600), 1u);
}

}  // namespace
}  // namespace game
