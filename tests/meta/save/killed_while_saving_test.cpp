// A real process saves in a loop and is killed at random moments. VOSKARIN_KILLS sets how often.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <random>

#include "meta/save/save_files.h"
#include "meta/save/save_load_manager.h"
#include "runtime/files.h"
#include "support/meta/saved_states.h"
#include "support/runtime/temp_folder.h"

namespace game {
namespace {

// Most saves add no star, so that the weight alone does not tell the newest.
DataGame saveNumber(uint32_t number) {
    return support::savedState(200 + number / 100, number);
}

// Writes a byte to `progress` after each completed save.
[[noreturn]] void saveForever(uint32_t number, int progress) {
    while (SaveLoadManager::getInstance().save(saveNumber(++number)) && ::write(progress, "", 1) == 1) {
    }
    ::_exit(EXIT_FAILURE);
}

// Gives the number of the last save that the process completed.
uint32_t saveUntilKilled(uint32_t number, useconds_t microsAfterFirstSave) {
    int progress[2];
    EXPECT_EQ(::pipe(progress), 0);
    const pid_t child = ::fork();
    if (child == 0) saveForever(number, progress[1]);
    ::close(progress[1]);

    char byte = 0;
    if (child > 0 && ::read(progress[0], &byte, 1) == 1) {
        ++number;
        ::usleep(microsAfterFirstSave);
        ::kill(child, SIGKILL);
    }
    while (::read(progress[0], &byte, 1) == 1) ++number;
    ::close(progress[0]);

    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The process ended by itself";
    return number;
}

TEST(KilledWhileSaving, TheNextLoadGivesTheLastSaveOrTheOneInProgress) {
    const char* wanted = std::getenv("VOSKARIN_KILLS");
    const int kills = wanted ? std::atoi(wanted) : 40;
    support::TempFolder folder;
    runtime::setWritableDirectory(folder.path());
    addStorageDirectories({folder.path("card")});

    std::mt19937 random(1);
    uint32_t loaded = 0;
    int inProgress = 0;
    for (int i = 0; i < kills; ++i) {
        const uint32_t completed = saveUntilKilled(loaded, random() % 10'000);
        const DataGame state = SaveLoadManager::getInstance().load();
        loaded = support::markOf(state);
        ASSERT_TRUE(loaded == completed || loaded == completed + 1) << loaded << " after " << completed;
        ASSERT_EQ(state, saveNumber(loaded));
        ASSERT_TRUE(test_path(localSavePath()) && test_path(backupPath(folder.path("card"))));
        inProgress += loaded > completed;
    }
    RecordProperty("saves", static_cast<int>(loaded));
    RecordProperty("loadedTheSaveInProgress", inProgress);
}

}  // namespace
}  // namespace game
