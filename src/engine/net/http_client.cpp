/*
 * Runs web requests with libcurl's multi interface on one worker thread and hands each answer back
 * on the main thread. A request becomes a Transfer in a list that the main thread owns, and its
 * address is queued under a mutex for the worker. The worker loop starts what has arrived, moves
 * data, reports what has finished, then sleeps until there is traffic or a wakeup. A report posts
 * a task to the main thread, which calls the callback and destroys the Transfer. Tasks hold the
 * list weakly, so those that run after the client is gone do nothing.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/main_thread.h"
#include "runtime/singleton.h"

namespace engine {
namespace {

constexpr size_t kLargestBody = 32 << 20;
constexpr long kMostRedirects = 5;
constexpr int kIdleMillis = 60'000;

/// One request. The main thread makes and destroys it; in between, the worker fills in the response.
struct Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    HttpClient::Callback callback;
    HttpResponse response;
};

// Returning less than count makes curl end the transfer with a write error, so a body that would
// pass 32 MiB (33,554,432 bytes) arrives as a failure, not cut short.
size_t receive(char* bytes, size_t, size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->response.body;
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

void prepare(Transfer& transfer, const std::string& url, std::chrono::milliseconds timeout) {
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Keeps curl from using signals for timeouts, which would be unsafe with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
}

void conclude(Transfer& transfer, CURLcode result) {
    if (result != CURLE_OK) {
        // Replaces the whole response, so a body received in part is dropped and status 0 marks
        // the failure.
        transfer.response = {0, {}, curl_easy_strerror(result)};
        return;
    }
    long status = 0;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    transfer.response.status = static_cast<int>(status);
}

}  // namespace

/// A thread of its own, so that a slow server holds up neither the task pool nor quitting.
class HttpClient::Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        _thread = std::thread([this] { serve(); });
    }

    ~Worker() {
        _stopping = true;
        // Without the wakeup, join could wait for the idle poll to run out, up to 60 seconds.
        curl_multi_wakeup(_multi);
        _thread.join();
        // The worker uses the transfers until it is joined, so they may go only now. From here on
        // a posted report finds its weak pointer expired.
        _transfers.reset();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    void add(const std::string& url, Callback callback, std::chrono::milliseconds timeout) {
        // A list never moves its elements, so the address given to curl, the queue and the report
        // stays good while others come and go.
        Transfer& transfer = _transfers->emplace_back();
        transfer.callback = std::move(callback);
        prepare(transfer, url, timeout);
        const std::lock_guard lock(_mutex);
        _arrivals.push_back(&transfer);
        curl_multi_wakeup(_multi);
    }

private:
    void serve() {
        while (!_stopping) {
            startArrivals();
            int running = 0;
            curl_multi_perform(_multi, &running);
            reportFinished();
            // A wakeup sent before the poll begins still ends it at once, so a request added after
            // startArrivals is not left waiting.
            curl_multi_poll(_multi, nullptr, 0, kIdleMillis, nullptr);
        }
    }

    void startArrivals() {
        const std::lock_guard lock(_mutex);
        for (Transfer* transfer : std::exchange(_arrivals, {})) {
            if (curl_multi_add_handle(_multi, transfer->handle.get()) != CURLM_OK) report(transfer, CURLE_FAILED_INIT);
        }
    }

    void reportFinished() {
        int waiting = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi, &waiting)) {
            // Copied first, because removing the handle makes the message invalid.
            const CURLcode result = message->data.result;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            curl_multi_remove_handle(_multi, message->easy_handle);
            report(transfer, result);
        }
    }

    void report(Transfer* transfer, CURLcode result) {
        conclude(*transfer, result);
        runtime::postToMainThread([transfer, owner = std::weak_ptr(_transfers)] {
            const auto transfers = owner.lock();
            if (!transfers) return;
            if (transfer->callback) transfer->callback(transfer->response);
            transfers->remove_if([transfer](const Transfer& other) { return &other == transfer; });
        });
    }

    CURLM* _multi = nullptr;
    /// The list itself is touched on the main thread only.
    std::shared_ptr<std::list<Transfer>> _transfers = std::make_shared<std::list<Transfer>>();
    std::mutex _mutex;
    std::vector<Transfer*> _arrivals;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

HttpClient& HttpClient::getInstance() {
    return runtime::Singleton<HttpClient>::get();
}

HttpClient::HttpClient() : _worker(std::make_unique<Worker>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::get(const std::string& url, Callback callback, std::chrono::milliseconds timeout) {
    _worker->add(url, std::move(callback), timeout);
}

}  // namespace engine
