#include "runtime/files.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "support/runtime/temp_folder.h"

namespace runtime {
namespace {

TEST(Files, RelativePathsStartAtTheAssetRootAndFoldersAreNoFiles) {
    const support::TempFolder folder;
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
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
    setWriteFault(nullptr);
    EXPECT_EQ(writeFile(path, "new"), WriteResult::Written);
    EXPECT_EQ(readFile(path), "new");
}

}  // namespace
}  // namespace runtime
