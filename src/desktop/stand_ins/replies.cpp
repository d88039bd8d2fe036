/*
 * Delivers scripted answers, at once or after a scheduler delay, on the main thread or from
 * another one.
 */
#include "desktop/stand_ins/replies.h"

#include <string>

#include "runtime/main_thread.h"
#include "runtime/scheduler.h"
#include "runtime/singleton.h"

namespace game {
namespace {

constexpr float kVideoSeconds = 1.5f;

}  // namespace

Replies::~Replies() {
    // Pending timers hold a pointer to this object, so they are cancelled here. Peeking copes with
    // a scheduler that does not exist.
    if (auto* scheduler = runtime::Singleton<runtime::Scheduler>::peek()) scheduler->unscheduleAll(this);
}

void Replies::send(Request request, Answer answer, float extraSeconds) {
    const Script plan = script(request);
    if (plan.outcome == Outcome::Silence) return;
    const float delay = plan.delaySeconds + extraSeconds;
    if (delay <= 0) return deliver(plan, answer);
    // The running number gives each timer its own key, so several replies can be pending together.
    runtime::Scheduler::getInstance().scheduleOnce(this, std::to_string(++_timersMade), delay,
                                                   [this, plan, answer](float) { deliver(plan, answer); });
}

void Replies::playVideo(Answer started, Answer rewarded) {
    if (script(Request::Video).outcome == Outcome::Fail) return;
    send(Request::Video, std::move(started));
    // With a scripted delay of 0.5 seconds the start is reported after 0.5 and the reward after
    // 2.0.
    if (succeeds(Request::Video)) send(Request::Video, std::move(rewarded), kVideoSeconds);
}

void Replies::deliver(const Script& script, const Answer& answer) {
    for (int i = 0; i < script.times; ++i) {
        if (script.fromAnotherThread) {
            _threads.emplace_back(answer);
        } else {
            runtime::postToMainThread(answer);
        }
    }
}

}  // namespace game
