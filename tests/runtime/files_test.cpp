/*
 * Checks reading and replacing whole files in a real temporary folder. A write must end with
 * either the complete new file or the untouched old one, also when a step fails or another thread
 * writes at the same time. Failures come from a hook that is asked at each WriteStep and breaks
 * the step by returning true; it stays set until it is replaced.
 */
#include "runtime/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "support/runtime/temp_folder.h"

namespace runtime {
namespace {

TEST(Files, RelativePathsStartAtTheAssetRootAndFoldersAreNoFiles) {
    const support::TempFolder folder;
    // The length is given so that the zero byte and the "b" behind it are kept.
    const std::string bytes("a\0b", 3);
    folder.write("root/sub/file", bytes);
    setAssetRoot(folder.path("root"));

    EXPECT_EQ(readFile("sub/file"), bytes);
    EXPECT_EQ(readFile(folder.path("root/sub/file")), bytes);
    EXPECT_FALSE(fileExists("sub"));
    EXPECT_EQ(readFile("sub"), std::nullopt);
}

TEST(Files, AWriteThatFailsAtAnyStepLeavesOnlyTheOldFile) {
    using enum WriteStep;
    const support::TempFolder folder;
    const std::string path = folder.write("save", "old");
    for (const WriteStep broken : {Create, Write, Sync, Close, Rename}) {
        setWriteFault([broken](WriteStep step, const std::string&) { return step == broken; });
        EXPECT_EQ(writeFile(path, "new"), broken == Create ? WriteResult::CannotCreate : WriteResult::Failed);
        EXPECT_EQ(readFile(path), "old");
        // A single entry in the folder means that the failed write left no half-written file
        // beside the old one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
    // The hook would otherwise go on failing Rename, the last step of the loop.
    setWriteFault(nullptr);
    EXPECT_EQ(writeFile(path, "new"), WriteResult::Written);
    EXPECT_EQ(readFile(path), "new");
}

TEST(Files, OnlyARegularFileIsReplaced) {
    const support::TempFolder folder;
    // Opening a pipe with nobody at its other end can block, so writeFile() must turn it down
    // rather than wait.
    ASSERT_EQ(mkfifo(folder.path("pipe").c_str(), 0600), 0);
    ASSERT_TRUE(makeDirectories(folder.path("sub")));
    for (const char* name : {"pipe", "sub"}) {
        EXPECT_EQ(writeFile(folder.path(name), "new"), WriteResult::CannotCreate) << name;
        EXPECT_FALSE(fileExists(folder.path(name))) << name;
    }
}

TEST(Files, TwoWritersOfOneFileNeverMixTheirBytes) {
    const support::TempFolder folder;
    const std::string path = folder.path("save");
    // The lengths differ so that a short text laid over a long one would show as "b"s followed by
    // "a"s.
    const std::string longText(4096, 'a'), shortText(16, 'b');
    const auto keepWriting = [&](const std::string& bytes) {
        for (int round = 0; round < 20; ++round) {
            ASSERT_EQ(writeFile(path, bytes), WriteResult::Written);
            ASSERT_THAT(readFile(path), testing::Optional(testing::AnyOf(longText, shortText)));
        }
    };
    // Declared last, the thread is joined before the path, the texts and the lambda it refers to
    // are destroyed.
    const std::jthread other(keepWriting, longText);
    keepWriting(shortText);
}

}  // namespace
}  // namespace runtime
