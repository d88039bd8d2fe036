/*
 * Exercises File on loose files in a temporary folder and on the members of a zip archive.
 * Outcomes are told apart by result code, and two of the tests carry one string through several
 * reads, so that a failed read shows itself if it touches the string. Write failures are forced
 * through the hook of runtime::setWriteFault, which sits below File.
 */
#include "resources/file.h"

#include <gmock/gmock.h>
#include <minizip/zip.h>

#include "kavrel/crc.h"
#include "runtime/files.h"
#include "support/runtime/log_capture.h"
#include "support/runtime/temp_folder.h"

namespace game {
namespace {

// Each member must be closed before the next is opened, and minizip writes the archive's directory
// in zipClose(), so the file cannot be read as a zip before that.
void writeZip(const std::string& path, std::initializer_list<std::pair<const char*, std::string>> members) {
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : members) {
        zipOpenNewFileInZip(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(zip, bytes.data(), bytes.size());
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

TEST(File, IsNamedWithAColonUnlessItLiesInAnArchive) {
    EXPECT_EQ(File("a.txt").getHash(), crc32(":a.txt"));
    EXPECT_EQ(File("a.txt", "pack.zip").str(), "a.txt");
}

TEST(File, TellsMissingFromEmptyAndLeavesTheResultAlone) {
    const support::TempFolder folder;
    const File file(folder.path("save"));
    std::string bytes = "old";
    EXPECT_EQ(file.read(bytes), kFileMissing);
    EXPECT_EQ(file.write(""), kFileOk);
    EXPECT_EQ(file.read(bytes), kFileEmpty);
    // One check covers both failed reads above, of the missing and of the empty file.
    EXPECT_EQ(bytes, "old");

    EXPECT_EQ(file.remove(), kFileOk);
    EXPECT_FALSE(file.isExists());
    EXPECT_EQ(file.remove(), kFileNotChanged);
    // A write does not create the folders above the file, and this reports another code than a
    // write that fails later.
    EXPECT_EQ(File(folder.path("no/such/folder")).write("x"), kFileCannotCreate);
}

TEST(File, AFailedWriteKeepsTheOldFile) {
    using runtime::WriteStep;
    const support::TempFolder folder;
    const File file(folder.write("save", "old"));
    // Create is left out because runtime::writeFile() reports a failure there as CannotCreate, not
    // as the failure expected here.
    for (const WriteStep failing : {WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::Rename}) {
        runtime::setWriteFault([=](WriteStep step, const std::string&) { return step == failing; });
        std::string bytes;
        EXPECT_EQ(file.write("new"), kFileNotChanged);
        EXPECT_EQ(file.read(bytes), kFileOk);
        EXPECT_EQ(bytes, "old");
    }
}

TEST(File, ReadsButNeverChangesAMemberOfAnArchive) {
    const support::TempFolder folder;
    const support::LogCapture log;
    const std::string archive = folder.path("pack.zip");
    writeZip(archive, {{"a.txt", "packed"}, {"empty", ""}});

    File file("a.txt");
    EXPECT_FALSE(file.isExists());
    // The same object is a loose file up to here, and a missing one; from now on its name is
    // looked up in the archive.
    file.setArchive(archive);
    EXPECT_EQ(file.write("x"), kFileNotChanged);
    EXPECT_EQ(file.remove(), kFileNotChanged);

    std::string bytes;
    EXPECT_EQ(file.read(bytes), kFileOk);
    EXPECT_EQ(File("b.txt", archive).read(bytes), kFileMissing);
    EXPECT_EQ(File("empty", archive).read(bytes), kFileEmpty);
    // The text still comes from a.txt: neither the missing nor the empty member replaced it.
    EXPECT_EQ(bytes, "packed");
    // An empty member is logged as an error, a missing one is not, hence exactly one entry.
    EXPECT_THAT(log.errors(),
                testing::ElementsAre(testing::EndsWith("Error reading archive path(" + archive + ":empty)")));
}

}  // namespace
}  // namespace game
