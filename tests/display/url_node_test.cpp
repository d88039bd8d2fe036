/*
 * Downloads pictures from a local server and checks what the node shows after good, bad and late
 * answers. The server gives its prepared answers in order, one per request, and awaitAnswer runs
 * the waiting task on the calling thread, which is when a result reaches the node.
 */
#include "display/nodes/url_node.h"

#include "display_fixture.h"
#include "runtime/files.h"
#include "runtime/main_thread.h"
#include "support/engine/http_server.h"

namespace game {
namespace {

using support::httpAnswer;

std::string pngOf(engine::PixelSize size) {
    const support::TempFolder folder;
    EXPECT_TRUE(engine::Image(size, kRed).savePng(folder.path("picture.png")));
    return runtime::readFile(folder.path("picture.png")).value();
}

void awaitAnswer() {
    // A failed ASSERT returns from this helper alone, so the calling test goes on.
    ASSERT_TRUE(runtime::waitForMainThreadTask(std::chrono::seconds(30)));
    runtime::runMainThreadTasks();
}

TEST(DownloadedPicture, ShowsEachGoodAnswerAndKeepsItThroughBadOnes) {
    const support::LogCapture log;
    // The 404 carries a valid picture of another size, so its status alone has to rule it out.
    const support::HttpServer server({httpAnswer("200 OK", pngOf({4, 3})), httpAnswer("404 Not Found", pngOf({9, 9})),
                                      httpAnswer("200 OK", "no picture"), httpAnswer("200 OK", pngOf({6, 5}))});
    UrlNode* node = UrlNode::createWithUrl(server.url());
    EXPECT_EQ(node->getTexture(), nullptr);
    awaitAnswer();

    for (const Size expected : {Size{4, 3}, Size{4, 3}, Size{6, 5}}) {
        node->updateWithUrl(server.url());
        awaitAnswer();
        EXPECT_EQ(node->getContentSize(), expected);
    }
}

TEST(DownloadedPicture, MayDieBeforeTheAnswer) {
    const support::HttpServer server({httpAnswer("200 OK", pngOf({4, 3}))});
    const engine::WeakPtr node = UrlNode::createWithUrl(server.url());
    engine::drainPool();
    EXPECT_FALSE(node);
    // The task still arrives and must cope with the node being gone.
    awaitAnswer();
}

}  // namespace
}  // namespace game
