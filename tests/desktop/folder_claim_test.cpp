/*
 * Checks when a claim on the game's folders is granted and how a refusal reads: an empty refusal
 * means that the claim holds. One test keeps a claim alive while it tries a second, then lets go
 * and tries again. The other prepares folders in various states and claims each set in a child
 * process, which gives up root's rights first if it has them and reports through its exit code.
 */
#include "desktop/folder_claim.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>

#include "support/runtime/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

TEST(FolderClaimTest, KeepsTheDataFolderToOneGameAtATime) {
    const support::TempFolder folder;
    const Folders folders = Folders::under(folder.path());
    // Held in an optional so that it can end in the middle of the test; the other claims are
    // temporaries and end with their statement.
    std::optional<FolderClaim> first(std::in_place, folders);
    EXPECT_EQ(first->refusal(), "");
    EXPECT_EQ(FolderClaim(folders).refusal(), "the game is already running on the data folder " + folder.path());
    first.reset();
    EXPECT_EQ(FolderClaim(folders).refusal(), "");
}

TEST(FolderClaimTest, RefusesAFolderThatCannotBeWrittenAndNamesIt) {
    const support::TempFolder temp;
    const std::string file = temp.write("file", "");
    const std::string readOnly = temp.path("read-only/");
    // Left from an earlier run, so that only the trial shows that nothing can be made there.
    const std::string lockedBefore = temp.path("locked-before/");
    temp.write("locked-before/voskarin.lock", "");
    const std::string open = temp.path("open/");
    // Lock files left in a folder that anyone may write: read-only from an earlier run, unreadable as another user's.
    const std::string lockReadOnly = temp.path("lock-read-only/");
    const std::string lockOfAnother = temp.path("lock-of-another/");
    const std::string lockIsAFolder = temp.path("lock-is-a-folder/");
    temp.write("lock-read-only/voskarin.lock", "");
    temp.write("lock-of-another/voskarin.lock", "");
    fs::create_directories(lockIsAFolder + "voskarin.lock");
    fs::create_directories(readOnly);
    fs::create_directories(open);
    // A child running as nobody must pass through this folder to reach any of the cases.
    fs::permissions(temp.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(readOnly,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    // Done only now that the lock file is inside, since an ordinary owner cannot add entries to a
    // folder without write permission. The file itself is opened to all next, so the refusal has
    // to come from the folder.
    fs::permissions(lockedBefore, fs::status(readOnly).permissions());
    fs::permissions(lockedBefore + "voskarin.lock", fs::perms::all);
    for (const std::string& folder : {open, lockReadOnly, lockOfAnother, lockIsAFolder}) {
        fs::permissions(folder, fs::perms::all);
    }
    fs::permissions(lockReadOnly + "voskarin.lock", fs::perms::owner_read | fs::perms::others_read);
    fs::permissions(lockOfAnother + "voskarin.lock", fs::perms::none);

    // The refusals stand here without their common opening. An empty one means that the claim
    // succeeds, as it does with a lock file that can only be read. In the fifth case the data
    // folder is writable, so the message must name the state folder instead.
    const struct {
        Folders folders;
        std::string refusal;
    } cases[] = {
        {Folders::under(file), file + "/: it is not a folder"},
        {Folders::under(file + "/game"), file + "/game/: Not a directory"},
        {Folders::under(readOnly), readOnly + ": Permission denied"},
        {Folders::under(lockedBefore), lockedBefore + ": Permission denied"},
        {{.data = open, .config = file + "/", .state = file + "/state/"}, file + "/state/: Not a directory"},
        {Folders::under(lockReadOnly), ""},
        {Folders::under(lockOfAnother), lockOfAnother + ": voskarin.lock: Permission denied"},
        {Folders::under(lockIsAFolder), lockIsAFolder + ": voskarin.lock: Is a directory"},
    };
    for (const auto& given : cases) {
        // As someone other than the folders' owner, since the system's administrator may write anywhere.
        const auto claimAsAnotherUser = [&given] {
            // Root's own groups go first: a folder's group may be one of them, and grant or deny what its owner's
            // bits would not.
            const passwd* nobody = ::getpwnam("nobody");
            // The user changes last, because after that the process may no longer change its
            // groups.
            if (::geteuid() == 0 && (!nobody || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
                                     ::setuid(nobody->pw_uid) != 0)) {
                std::_Exit(2);
            }
            const std::string refusal = FolderClaim(given.folders).refusal();
            std::cerr << refusal;
            const std::string expected =
                given.refusal.empty() ? "" : "cannot keep the game's files in " + given.refusal;
            std::_Exit(refusal == expected ? 0 : 1);
        };
        EXPECT_EXIT(claimAsAnotherUser(), testing::ExitedWithCode(0), "") << given.folders.data;
    }
    // Without write permission an ordinary owner could not delete what is inside.
    for (const std::string& folder : {readOnly, lockedBefore}) fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
}  // namespace game
