// A web server for tests of downloads.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

namespace support {

/// Listens on loopback and gives each of its answers to one caller. Later callers wait in vain.
class HttpServer {
public:
    explicit HttpServer(std::vector<std::string> answers) {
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
    ~HttpServer() {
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

/// `head` is the status, and any header lines after it.
inline std::string httpAnswer(const std::string& head, const std::string& body = "") {
    return "HTTP/1.1 " + head + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace support
