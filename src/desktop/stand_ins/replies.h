// How the stand-ins answer. By default each request succeeds, once, in the next frame; a test can script otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <thread>
#include <vector>

namespace game {

enum class Request { SignIn, CloudLoad, RemoteConfig, Purchase, Restore, Video, Login, Share };

enum class Outcome {
    Succeed,
    Fail,
    Cancel,   ///< The same as Fail for a request that the player cannot cancel.
    Silence,  ///< No answer ever comes.
};

struct Script {
    Outcome outcome = Outcome::Succeed;
    float delaySeconds = 0;  ///< In frame time.
    int times = 1;
    bool fromAnotherThread = false;
};

using Scripts = std::map<Request, Script>;

class Replies {
public:
    using Answer = std::function<void()>;

    explicit Replies(Scripts scripts) : _scripts(std::move(scripts)) {}
    Replies(const Replies&) = delete;
    Replies& operator=(const Replies&) = delete;
    /// Forgets the delayed answers, and waits for those that other threads are giving.
    ~Replies();

    Script& script(Request request) { return _scripts[request]; }
    bool succeeds(Request request) { return script(request).outcome == Outcome::Succeed; }

    /// Gives the answer as the request's script says, and never on this thread inside this call. It may run on any
    /// thread and after the stand-in has gone, so it holds copies of what it needs.
    void send(Request request, Answer answer, float extraSeconds = 0);
    /// Plays a video: it starts, and is rewarded after a moment unless the script has it fail or be closed.
    void playVideo(Answer started, Answer rewarded);

private:
    void deliver(const Script& script, const Answer& answer);

    Scripts _scripts;
    std::vector<std::jthread> _threads;
    uint64_t _timersMade = 0;
};

}  // namespace game
