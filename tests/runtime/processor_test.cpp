#include "runtime/processor.h"

#include <gmock/gmock.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace runtime {
namespace {

cpu_set_t allowedProcessors() {
    cpu_set_t allowed{};
    EXPECT_EQ(pthread_getaffinity_np(pthread_self(), sizeof(allowed), &allowed), 0);
    return allowed;
}

/// How many processors the thread may use while it waits.
int processorsWhileWaiting() {
    int count = 0;
    waitInPlace([&count] {
        const cpu_set_t during = allowedProcessors();
        count = CPU_COUNT(&during);
        EXPECT_TRUE(CPU_ISSET(sched_getcpu(), &during));
    });
    return count;
}

TEST(WaitInPlace, KeepsTheThreadToItsProcessorOnlyWhileItWaits) {
    const cpu_set_t before = allowedProcessors();
    if (CPU_COUNT(&before) < 2 || CPU_COUNT(&before) != sysconf(_SC_NPROCESSORS_ONLN)) {
        GTEST_SKIP() << "the test runs on one processor, or on some of them";
    }

    EXPECT_EQ(processorsWhileWaiting(), 1);
    cpu_set_t after = allowedProcessors();
    EXPECT_TRUE(CPU_EQUAL(&after, &before));

    EXPECT_THROW(waitInPlace([] { throw std::runtime_error("cut short"); }), std::runtime_error);
    after = allowedProcessors();
    EXPECT_TRUE(CPU_EQUAL(&after, &before));
}

// What the system reports of such a thread may be narrower than what it asked for, so writing it back could lose a
// processor for good.
TEST(WaitInPlace, LeavesAThreadThatIsKeptToSomeProcessorsAsItIs) {
    const cpu_set_t before = allowedProcessors();
    if (CPU_COUNT(&before) < 3) GTEST_SKIP() << "the test needs three processors";

    std::thread([&before] {
        cpu_set_t two{};
        for (int processor = 0; CPU_COUNT(&two) < 2; ++processor) {
            if (CPU_ISSET(processor, &before)) CPU_SET(processor, &two);
        }
        ASSERT_EQ(pthread_setaffinity_np(pthread_self(), sizeof(two), &two), 0);

        EXPECT_EQ(processorsWhileWaiting(), 2);
        const cpu_set_t after = allowedProcessors();
        EXPECT_TRUE(CPU_EQUAL(&after, &two));
    }).join();
}

}  // namespace
}  // namespace runtime
