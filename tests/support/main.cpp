// The entry point of every test program: each test starts in a process with no singleton alive.
#include <gmock/gmock.h>

#include <cstdlib>

#include "runtime/singleton.h"

namespace {

class ResetAfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { runtime::resetAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "null", 0);  // Sounds are played, but not on the speakers.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEachTest);
    return RUN_ALL_TESTS();
}
