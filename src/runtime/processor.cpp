#include "runtime/processor.h"

#include <pthread.h>
#include <sched.h>

namespace runtime {
namespace {

/// Confines the thread to one processor, and frees it again at the end of its life.
class Confinement {
public:
    Confinement() {
        const int here = sched_getcpu();
        if (here < 0 || pthread_getaffinity_np(pthread_self(), sizeof(_allowed), &_allowed) != 0) return;
        if (CPU_COUNT(&_allowed) < 2) return;
        cpu_set_t only{};
        CPU_SET(here, &only);
        _confined = pthread_setaffinity_np(pthread_self(), sizeof(only), &only) == 0;
    }
    Confinement(const Confinement&) = delete;
    Confinement& operator=(const Confinement&) = delete;
    ~Confinement() {
        if (_confined) pthread_setaffinity_np(pthread_self(), sizeof(_allowed), &_allowed);
    }

private:
    cpu_set_t _allowed{};
    bool _confined = false;
};

}  // namespace

void waitInPlace(const std::function<void()>& wait) {
    const Confinement confinement;
    wait();
}

}  // namespace runtime
