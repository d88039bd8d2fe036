#include "runtime/processor.h"

#include <gmock/gmock.h>
#include <pthread.h>
#include <sched.h>

#include <stdexcept>

namespace runtime {
namespace {

cpu_set_t allowedProcessors() {
    cpu_set_t allowed{};
    EXPECT_EQ(pthread_getaffinity_np(pthread_self(), sizeof(allowed), &allowed), 0);
    return allowed;
}

TEST(WaitInPlace, KeepsTheThreadToItsProcessorOnlyWhileItWaits) {
    const cpu_set_t before = allowedProcessors();
    if (CPU_COUNT(&before) < 2) GTEST_SKIP() << "the test runs on one processor";

    int processorsWhileWaiting = 0;
    bool onItsOwn = false;
    waitInPlace([&] {
        const cpu_set_t during = allowedProcessors();
        processorsWhileWaiting = CPU_COUNT(&during);
        onItsOwn = CPU_ISSET(sched_getcpu(), &during);
    });
    EXPECT_EQ(processorsWhileWaiting, 1);
    EXPECT_TRUE(onItsOwn);
    cpu_set_t after = allowedProcessors();
    EXPECT_TRUE(CPU_EQUAL(&after, &before));

    EXPECT_THROW(waitInPlace([] { throw std::runtime_error("cut short"); }), std::runtime_error);
    after = allowedProcessors();
    EXPECT_TRUE(CPU_EQUAL(&after, &before));
}

}  // namespace
}  // namespace runtime
