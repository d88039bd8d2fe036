#include "engine/net/http_client.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <thread>

#include "runtime/main_thread.h"
#include "runtime/singleton.h"
#include "support/runtime/temp_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

/// Listens on loopback and gives each of its answers to one caller. Later callers wait in vain.
class Server {
public:
    explicit Server(std::vector<std::string> answers) {
        setenv("no_proxy", "127.0.0.1", 1);
        auto* address = reinterpret_cast<sockaddr*>(&_address);
        socklen_t length = sizeof _address;
        EXPECT_EQ(bind(_socket, address, length), 0);
        listen(_socket, 4);
        getsockname(_socket, address, &length);
        _thread = std::thread([this, all = std::move(answers)] {
            for (const std::string& answer : all) serve(answer);
        });
    }
    ~Server() {
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(ntohs(_address.sin_port)) + "/"; }

private:
    void serve(const std::string& answer) const {
        const int caller = accept(_socket, nullptr, nullptr);
        if (caller < 0) return;
        std::string request;
        for (char byte; !request.ends_with("\r\n\r\n") && read(caller, &byte, 1) == 1;) request += byte;
        send(caller, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(caller);
    }

    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in _address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    std::thread _thread;
};

std::string answer(const std::string& head, const std::string& body = "") {
    return "HTTP/1.1 " + head + "\r\nConnection: close\r\n\r\n" + body;
}

HttpResponse fetch(const std::string& url, std::chrono::milliseconds timeout = 20s) {
    std::optional<HttpResponse> result;
    const auto keep = [&](const HttpResponse& response) {
        EXPECT_TRUE(runtime::isMainThread());
        result = response;
    };
    HttpClient::getInstance().get(url, keep, timeout);
    while (!result && runtime::waitForMainThreadTask(30s)) runtime::runMainThreadTasks();
    return result.value();
}

TEST(Http, FollowsARedirectAndDeliversTheBytesWhole) {
    const std::string body = "\0\xff"s + std::string(200'000, 'x');
    const Server server({answer("302 Found\r\nLocation: /other"), answer("200 OK", body)});
    const HttpResponse response = fetch(server.url());
    EXPECT_TRUE(response.succeeded()) << response.error;
    EXPECT_TRUE(response.body == body);
}

TEST(Http, ARefusalABrokenAnswerAndSilenceAreFailures) {
    const Server server({answer("404 Not Found"), answer("200 OK\r\nContent-Length: 99", "half")});
    const HttpResponse refused = fetch(server.url());
    EXPECT_EQ(refused.status, 404);
    EXPECT_FALSE(refused.succeeded());
    for (const HttpResponse& response : {fetch(server.url()), fetch(server.url(), 50ms)}) {
        EXPECT_FALSE(response.succeeded());
        EXPECT_EQ(response.body, "");
        EXPECT_NE(response.error, "");
    }
}

TEST(Http, LocalFilesAreOutOfReach) {
    const support::TempFolder folder;
    const std::string file = "file://" + folder.write("save", "secret");
    const Server server({answer("302 Found\r\nLocation: " + file)});
    EXPECT_EQ(fetch(file).body, "");
    EXPECT_EQ(fetch(server.url()).body, "");
}

TEST(Http, QuittingDoesNotWaitForASilentServer) {
    const Server server({});
    HttpClient::getInstance().get(server.url(), [](const HttpResponse&) { ADD_FAILURE(); });
    const auto start = std::chrono::steady_clock::now();
    runtime::resetAll();
    runtime::runMainThreadTasks();
    EXPECT_LT(std::chrono::steady_clock::now() - start, HttpClient::kDefaultTimeout / 3);
}

}  // namespace
}  // namespace engine
