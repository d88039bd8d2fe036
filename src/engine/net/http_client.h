// Fetches web addresses in the background and answers on the main thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
    int status = 0;  ///< 0 if no whole answer came.
    std::string body;
    std::string error;  ///< Why none came.

    bool succeeded() const { return status >= 200 && status < 300; }
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    static constexpr std::chrono::seconds kDefaultTimeout{30};

    static HttpClient& getInstance();
    HttpClient();
    /// Abandons the requests under way at once; their callbacks are not called.
    ~HttpClient();

    /// Follows redirects, and speaks only http and https. The callback is called once, never inside this call, and
    /// does not leave the main thread.
    void get(const std::string& url, Callback callback, std::chrono::milliseconds timeout = kDefaultTimeout);

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

}  // namespace engine
