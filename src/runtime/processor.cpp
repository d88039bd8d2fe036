#include "runtime/processor.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace runtime {
namespace {

/// Every processor there may be; the system narrows such a request to those that the thread may use, now and later.
cpu_set_t everyProcessor() {
    cpu_set_t every{};
    for (int processor = 0; processor < CPU_SETSIZE; ++processor) CPU_SET(processor, &every);
    return every;
}

/// Confines the thread to one processor, and frees it again at the end of its life.
///
/// What the system reports of a thread's processors leaves out those that are offline or outside its cpuset at that
/// moment. Written back, that list would become the thread's own request, and keep it and the threads it starts later
/// off those processors when they come back. So only a thread that may use every processor online is confined, and it
/// then asks for every processor again; one whose processors have been narrowed is left as it is.
class Confinement {
public:
    Confinement() {
        cpu_set_t allowed{};
        const int here = sched_getcpu();
        if (here < 0 || pthread_getaffinity_np(pthread_self(), sizeof(allowed), &allowed) != 0) return;
        const int count = CPU_COUNT(&allowed);
        if (count < 2 || count != sysconf(_SC_NPROCESSORS_ONLN)) return;
        cpu_set_t only{};
        CPU_SET(here, &only);
        _confined = pthread_setaffinity_np(pthread_self(), sizeof(only), &only) == 0;
    }
    Confinement(const Confinement&) = delete;
    Confinement& operator=(const Confinement&) = delete;
    ~Confinement() {
        if (!_confined) return;
        const cpu_set_t every = everyProcessor();
        pthread_setaffinity_np(pthread_self(), sizeof(every), &every);
    }

private:
    bool _confined = false;
};

}  // namespace

void waitInPlace(const std::function<void()>& wait) {
    const Confinement confinement;
    wait();
}

}  // namespace runtime
