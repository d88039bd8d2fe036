/*
 * Runs the save manager on real files in a temporary folder: a local file and two storage copies,
 * card and external. The tests write or damage these files, or make chosen write steps fail, and
 * then check what the next save or load gives. Every saved state carries a weight, which decides
 * between copies, and a mark, which tells which save it came from. An asynchronous load needs
 * loadAsync first, then a cloud answer through setStateData, then a drain of the main thread
 * before its result can be checked. The manager is a singleton, so the fixture points it at a new
 * folder for each test.
 */
#include "meta/save/save_load_manager.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "meta/native_entry_points.h"
#include "meta/save/save_bytes.h"
#include "meta/save/save_files.h"
#include "runtime/files.h"
#include "support/host/fake_host.h"
#include "support/meta/saved_states.h"
#include "support/runtime/log_capture.h"
#include "support/runtime/temp_folder.h"

namespace game {
namespace {

using runtime::WriteStep;
using support::markOf;
using support::savedState;
using testing::ElementsAre;

// Saves are compared byte for byte with this, so it has to go through the same toSaveBytes as real
// saves.
std::string bytesOf(uint32_t weight, uint32_t mark) {
    return toSaveBytes(savedState(weight, mark));
}

struct SaveAndLoad : testing::Test {
    SaveAndLoad() {
        runtime::setWritableDirectory(folder.path());
        host.answers["getExternalDir"] = folder.path("external");
        native::initExternalPaths({folder.path("card")});
    }

    // The path must lie inside the folder, because its prefix is cut off to give folder.write a
    // relative path.
    void put(const std::string& path, const std::string& bytes) const {
        folder.write(path.substr(folder.path().size()), bytes);
    }

    /// Loads as the game does at its start, with the cloud's answer.
    void start(const std::string& cloud) {
        manager.loadAsync([](const DataGame&, DataError) {});
        native::setStateData(cloud);
        support::drainMainThread();
    }

    support::LogCapture log;
    // Must stay above the three paths, which are built from it when the fixture is constructed.
    support::TempFolder folder;
    support::FakeHost host;
    SaveLoadManager& manager = SaveLoadManager::getInstance();
    const std::string local = folder.path("data.mp");
    const std::string card = folder.path("card/Android/data/org.example.voskarin/data.mp");
    const std::string external = folder.path("external/Android/data/org.example.voskarin/data.mp");
};

// Seven bytes of record give seven bytes of file, with no header or checksum. For example, 0x96
// XOR 0x5A gives 0xCC, and the closing 00 becomes 0x5A itself.
TEST(SaveBytes, AreTheRecordScrambledAndNothingElse) {
    // 96 A0 90 90 90 90 00, each with the key byte.
    EXPECT_EQ(toSaveBytes(DataGame()), "\xCC\xFA\xCA\xCA\xCA\xCA\x5A");
}

// The 5 is 3 stars for level 10 plus a single round of 2. Counting the repeated round of level 10
// would give 6, counting all three levels 7, and the second world would add 9 more.
TEST(SaveBytes, TheWeightCountsTheFirstRoundOfEachLevelOfTheFirstWorld) {
    DataGame state = savedState(0, 0);
    state.world[0].collections.rounds = {
        {.level = 10, .stars = 3}, {.level = 10, .stars = 1}, {.level = 0, .stars = 2}, {.level = 11, .stars = 2}};
    state.world.push_back(savedState(9, 0).world[0]);
    EXPECT_EQ(calc_weight(state), 5u);
    EXPECT_EQ(native::getStateWeight(toSaveBytes(state)), 5);
}

TEST_F(SaveAndLoad, TheHeaviestCopyWinsAndOnlyAStateAsHeavyReplacesIt) {
    put(local, bytesOf(5, 1));
    put(external, bytesOf(7, 2));
    EXPECT_EQ(markOf(manager.load()), 2u);

    // The bar is the heaviest state loaded, not the file being replaced: 6 is more than the 5 in
    // the local file but less than the 7 from external, so nothing is written.
    EXPECT_FALSE(manager.save(savedState(6, 3)));
    EXPECT_EQ(log.lines("Glintrove try to overwrite good state").size(), 1u);
    EXPECT_EQ(runtime::readFile(local), bytesOf(5, 1));

    // Equal weight is enough. The save brings all three files to the same bytes, including the
    // card copy, which did not exist before.
    EXPECT_TRUE(manager.save(savedState(7, 4)));
    for (const std::string& path : {local, card, external}) EXPECT_EQ(runtime::readFile(path), bytesOf(7, 4)) << path;
}

// External is written first, yet card wins between equal weights, so the order of the directories
// decides and not the order of writing.
TEST_F(SaveAndLoad, TheLocalFileWinsATieAndThenTheFirstCopy) {
    put(external, bytesOf(3, 1));
    put(card, bytesOf(3, 2));
    EXPECT_EQ(markOf(manager.load()), 2u);
    put(local, bytesOf(3, 3));
    EXPECT_EQ(markOf(manager.load()), 3u);
}

TEST_F(SaveAndLoad, ACopyCutAtAnyLengthOrFilledWithNoiseLosesNothing) {
    const std::string good = bytesOf(4, 1);
    // The fixed seed makes the same noise on every run, so a failure can be repeated.
    std::mt19937 random(1);
    std::vector<std::string> damages;
    // Length 0 gives the empty file, and the full length is left out because that copy would be
    // good.
    for (size_t length = 0; length < good.size(); ++length) {
        damages.push_back(good.substr(0, length));
        // emplace_back returns the new copy inside the list, so this overwrites that copy with
        // noise and leaves `good` as it is.
        for (char& byte : damages.emplace_back(good)) byte = static_cast<char>(random());
    }
    // It is heavier than the good one, and only its very last field is wrong.
    damages.push_back(bytesOf(9, 2));
    damages.back().back() ^= '\xA0';

    ASSERT_TRUE(manager.save(savedState(4, 1)));
    // One place is damaged at a time, so the other two still hold the state that load must give.
    for (const std::string& path : {local, card, external}) {
        for (const std::string& damaged : damages) {
            put(path, damaged);
            ASSERT_EQ(manager.load(), savedState(4, 1)) << path;
            ASSERT_FALSE(native::checkValidState(path));
        }
        // Repairs this path before the next one is damaged. Without it the good copies would run
        // out after three rounds.
        ASSERT_TRUE(manager.save(savedState(4, 1)));
        EXPECT_TRUE(native::checkValidState(path));
    }
}

TEST_F(SaveAndLoad, ADiskThatFailsAtAnyStepLeavesTheLastSave) {
    ASSERT_TRUE(manager.save(savedState(2, 1)));
    for (const auto failing :
         {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::Rename}) {
        // Forgets the errors of the earlier steps, so that the count below belongs to this step
        // alone.
        log.clear();
        runtime::setWriteFault([failing](WriteStep step, const std::string&) { return step == failing; });
        EXPECT_FALSE(manager.save(savedState(3, 2)));
        // The fault ignores the path, so each of the three files fails once and logs one error.
        EXPECT_EQ(log.errors().size(), 3u);
        EXPECT_FALSE(manager.save(savedState(2, 2)));
        for (const std::string& path : {local, card, external}) EXPECT_EQ(runtime::readFile(path), bytesOf(2, 1));
    }
}

// The result of save is tied to the next load: it may be true only if load then gives the new
// mark, even when one of the files was not written.
TEST_F(SaveAndLoad, ASaveSucceedsExactlyWhenTheNextLoadWillGiveIt) {
    const struct {
        std::string failing;
        uint32_t weight;
        // A failing storage copy does no harm, since the local file wins the tie. A failing local
        // file keeps its old state of weight 2 and wins the tie against a new 2, so that save has
        // failed; a new 3 in the storage copies outweighs it.
        bool stored;
    } cases[] = {{card, 2, true}, {external, 2, true}, {local, 2, false}, {local, 3, true}};
    uint32_t mark = 1;
    ASSERT_TRUE(manager.save(savedState(2, mark)));
    for (const auto& given : cases) {
        runtime::setWriteFault([&](WriteStep, const std::string& path) { return path == given.failing; });
        EXPECT_EQ(manager.save(savedState(given.weight, ++mark)), given.stored) << given.failing;
        EXPECT_EQ(markOf(manager.load()) == mark, given.stored) << given.failing;
    }
    runtime::setWriteFault(nullptr);
}

TEST_F(SaveAndLoad, AFileThatCannotBeReplacedDoesNotUndoASaveWithoutNewStars) {
    using enum WriteStep;
    uint32_t mark = 0;
    // With `local` the local file fails alone. With `card` both fail, and external is the only
    // place left for the new state.
    for (const std::string& alsoFailing : {local, card}) {
        for (const WriteStep failing : {Create, Write, Sync, Close, Rename}) {
            // Puts an older state of the same weight in every place. Left where it is, the local
            // one would win the tie against the new state.
            ASSERT_TRUE(manager.save(savedState(2, ++mark)));
            runtime::setWriteFault([&](WriteStep step, const std::string& path) {
                return step == failing && (path == local || path == alsoFailing);
            });
            // The second save starts from what the first one left behind after its failed write,
            // and must succeed as well.
            for (int save = 0; save < 2; ++save) {
                EXPECT_TRUE(manager.save(savedState(2, ++mark)));
                EXPECT_EQ(markOf(manager.load()), mark) << alsoFailing << ", step " << static_cast<int>(failing);
            }
            runtime::setWriteFault(nullptr);
        }
    }
}

TEST_F(SaveAndLoad, ACopyThatCannotBeReplacedDoesNotUndoASaveOnceTheLocalFileIsGone) {
    using enum WriteStep;
    uint32_t mark = 0;
    for (const WriteStep failing : {Create, Write, Sync, Close}) {
        ASSERT_TRUE(manager.save(savedState(2, ++mark)));
        runtime::setWriteFault(
            [&](WriteStep step, const std::string& path) { return step == failing && path == card; });
        // The local file takes the new state while card fails. Card comes before external in a
        // tie, so an old state left in card would win below once the local file is gone.
        EXPECT_TRUE(manager.save(savedState(2, ++mark)));
        runtime::setWriteFault(nullptr);

        // As after a reinstall, which takes the local file and leaves the storage devices.
        std::filesystem::remove(local);
        EXPECT_EQ(markOf(manager.load()), mark) << "step " << static_cast<int>(failing);
    }
}

TEST_F(SaveAndLoad, ARetiredFileIsTheLastResortUntilItsPlaceIsWrittenAgain) {
    ASSERT_TRUE(manager.save(savedState(2, 1)));
    runtime::setWriteFault(
        [&](WriteStep step, const std::string& path) { return step == WriteStep::Sync && path == local; });
    // The local write fails, so the old local state, mark 1, is kept under its retired name while
    // card and external take mark 2.
    ASSERT_TRUE(manager.save(savedState(2, 2)));
    runtime::setWriteFault(nullptr);

    // Both storage devices are taken out.
    for (const std::string& path : {card, external}) std::filesystem::remove(path);
    EXPECT_EQ(markOf(manager.load()), 1u);
    // The retired state was loaded with weight 2, so it still guards its progress against a state
    // of weight 1.
    EXPECT_FALSE(manager.save(savedState(1, 3)));

    EXPECT_TRUE(manager.save(savedState(2, 4)));
    // The new local file makes the retired one needless, so the save removes it.
    EXPECT_FALSE(std::filesystem::exists(retiredPath(local)));
}

TEST_F(SaveAndLoad, AnEmptyStorageDirectoryIsNotTheRoot) {
    // Without the host's answer external is no longer written, while card, given in the
    // constructor, stays in use.
    host.answers.erase("getExternalDir");
    native::initExternalPaths({""});
    std::vector<std::string> written;
    // Notes each file that is created and fails each step outside the folder, so that a path built
    // from the root would show in the list without touching the real disk.
    runtime::setWriteFault([&](WriteStep step, const std::string& path) {
        if (step == WriteStep::Create) written.push_back(path);
        return !path.starts_with(folder.path());
    });
    EXPECT_TRUE(manager.save(savedState(1, 1)));
    EXPECT_THAT(written, ElementsAre(local, card));
}

TEST_F(SaveAndLoad, TheCloudIsUsedOnlyWhenItHasTheOnlyProgress) {
    // A state without any save has mark 0, so kNone stands for a load that ends with an error.
    constexpr uint32_t kNone = 0, kStored = 1, kCloud = 2;
    const struct {
        std::string stored, cloud;
        uint32_t delivered;
    } cases[] = {
        {bytesOf(3, kStored), bytesOf(50, kCloud), kStored},
        {bytesOf(0, kStored), "", kStored},
        {bytesOf(0, kStored), bytesOf(0, kCloud), kStored},
        {bytesOf(0, kStored), bytesOf(9, kCloud).substr(0, 40), kStored},
        {bytesOf(0, kStored), bytesOf(1, kCloud), kCloud},
        {"", bytesOf(0, kCloud), kCloud},
        {"noise", bytesOf(0, kCloud), kCloud},
        {"", "", kNone},
    };
    for (const auto& given : cases) {
        put(local, given.stored);
        std::vector<uint32_t> marks;
        manager.loadAsync([&](const DataGame& state, DataError error) {
            EXPECT_EQ(error == kDataOk, given.delivered != kNone);
            marks.push_back(markOf(state));
        });
        support::onAnotherThread([&] {
            native::setStateData(given.cloud);
            // A second answer, heavier than all the others, must not be delivered. The list of
            // marks has room for one call only.
            native::setStateData(bytesOf(99, 3));
        });
        support::drainMainThread();
        EXPECT_THAT(marks, ElementsAre(given.delivered)) << "case " << &given - cases;
    }
}

// A damaged file at any of the three places moves to its own unreadable name and replaces what an
// earlier start left there. The empty external file has nothing to repair and is not set aside.
TEST_F(SaveAndLoad, AFreshStartKeepsEveryCopyThatCannotBeReadForRepair) {
    const std::string damaged[] = {local, card, retiredPath(external)};
    for (const std::string& path : damaged) put(path, "noise in " + path);
    put(unreadablePath(local), "noise set aside at an earlier start");
    put(external, "");

    start("");
    // Writes new files at the old places, which must leave the copies that were set aside
    // untouched.
    ASSERT_TRUE(manager.save(savedState(0, 1)));
    for (const std::string& path : damaged) {
        EXPECT_EQ(runtime::readFile(unreadablePath(path)), "noise in " + path);
        EXPECT_EQ(log.lines(path + " cannot be read; it was moved to " + unreadablePath(path)).size(), 1u);
    }
    EXPECT_FALSE(std::filesystem::exists(unreadablePath(external)));
}

TEST_F(SaveAndLoad, OnlyAStartWithoutAReadableCopySetsCopiesAside) {
    // The cloud state, even one with progress, may be older than what a repair would find.
    const struct {
        std::string card, cloud;
        bool setAside;
    } cases[] = {
        {"noise", "", true},
        {"noise", "noise", true},
        {"noise", bytesOf(0, 1), true},
        {"noise", bytesOf(3, 1), true},
        {bytesOf(0, 1), "", false},
        {bytesOf(0, 1), bytesOf(3, 1), false},
    };
    for (const auto& given : cases) {
        // The file set aside in the case before would otherwise make the check below true.
        std::filesystem::remove(unreadablePath(local));
        // The local file is noise in every case, so the card copy alone decides whether there is a
        // readable one.
        put(local, "noise");
        put(card, given.card);
        start(given.cloud);
        EXPECT_EQ(std::filesystem::exists(unreadablePath(local)), given.setAside) << "case " << &given - cases;
    }
}

// Empty bytes mean a new game and give an empty state without an event; only the noise is
// reported.
TEST_F(SaveAndLoad, UnreadableBytesAreReportedToAnalytics) {
    EXPECT_EQ(manager.init(bytesOf(1, 7)), savedState(1, 7));
    EXPECT_EQ(manager.init(""), DataGame());
    manager.init("noise");
    EXPECT_THAT(host.events(), ElementsAre("State file corrupted, 0, 1"));
}

// What follows the last slash is taken for a file name and not made, yet the call still gives 0. A
// folder below a regular file and an empty path both give -1.
TEST_F(SaveAndLoad, MkpathMakesWhatEndsInASlash) {
    EXPECT_EQ(mkpath(folder.path("a/b").c_str(), 0777), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path("a/b")));
    EXPECT_EQ(mkpath(folder.path("a/b/").c_str(), 0777), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("a/b")));
    EXPECT_EQ(mkpath((folder.write("file", "") + "/c/").c_str(), 0777), -1);
    EXPECT_EQ(mkpath("", 0777), -1);
}

}  // namespace
}  // namespace game
