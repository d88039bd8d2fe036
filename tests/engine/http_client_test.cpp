/*
 * Runs the HTTP client against a local server that gives prepared answers in turn. Most tests go
 * through fetch, which turns the asynchronous request into a blocking one by running main thread
 * tasks until the callback has stored a response. Failures arrive through that same callback, as a
 * response that did not succeed. The last test calls the client directly, since its callback must
 * not run.
 */
#include "engine/net/http_client.h"

#include <gmock/gmock.h>

#include <optional>

#include "runtime/main_thread.h"
#include "runtime/singleton.h"
#include "support/engine/http_server.h"
#include "support/runtime/temp_folder.h"
#include "support/runtime/threads.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

using support::httpAnswer;
using support::HttpServer;

HttpResponse fetch(const std::string& url, std::chrono::milliseconds timeout = 20s) {
    std::optional<HttpResponse> result;
    const auto keep = [&](const HttpResponse& response) {
        EXPECT_TRUE(runtime::isMainThread());
        result = response;
    };
    HttpClient::getInstance().get(url, keep, timeout);
    // The callback writes to locals of this function, so it must not return before the response is
    // there.
    support::runMainThreadUntil([&] { return result.has_value(); });
    return result.value();
}

TEST(Http, FollowsARedirectAndDeliversTheBytesWhole) {
    // The s suffix keeps the zero byte, which would end a plain C string, so the body has 200,002
    // bytes.
    const std::string body = "\0\xff"s + std::string(200'000, 'x');
    const HttpServer server({httpAnswer("302 Found\r\nLocation: /other"), httpAnswer("200 OK", body)});
    const HttpResponse response = fetch(server.url());
    EXPECT_TRUE(response.succeeded()) << response.error;
    EXPECT_TRUE(response.body == body);
}

TEST(Http, ARefusalABrokenAnswerAndSilenceAreFailures) {
    const HttpServer server({httpAnswer("404 Not Found"), httpAnswer("200 OK\r\nContent-Length: 99", "half")});
    const HttpResponse refused = fetch(server.url());
    EXPECT_EQ(refused.status, 404);
    EXPECT_FALSE(refused.succeeded());
    // Braced lists are evaluated from left to right: the first fetch gets the answer that promises
    // 99 bytes and sends 4, the second finds no answer left and runs into its 50 ms limit.
    for (const HttpResponse& response : {fetch(server.url()), fetch(server.url(), 50ms)}) {
        EXPECT_FALSE(response.succeeded());
        EXPECT_EQ(response.body, "");
        EXPECT_NE(response.error, "");
    }
}

TEST(Http, LocalFilesAreOutOfReach) {
    const support::TempFolder folder;
    const std::string file = "file://" + folder.write("save", "secret");
    const HttpServer server({httpAnswer("302 Found\r\nLocation: " + file)});
    EXPECT_EQ(fetch(file).body, "");
    // The redirect must not open the way to the file that the direct request is denied.
    EXPECT_EQ(fetch(server.url()).body, "");
}

TEST(Http, QuittingDoesNotWaitForASilentServer) {
    const HttpServer server({});
    HttpClient::getInstance().get(server.url(), [](const HttpResponse&) { ADD_FAILURE(); });
    const auto start = std::chrono::steady_clock::now();
    runtime::resetAll();
    // A callback that the reset had left queued would run here and fail the test.
    runtime::runMainThreadTasks();
    EXPECT_LT(std::chrono::steady_clock::now() - start, HttpClient::kDefaultTimeout / 3);
}

}  // namespace
}  // namespace engine
