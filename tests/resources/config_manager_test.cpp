/*
 * Tests how bundles of configs are loaded, merged and looked up, and how damage in them is
 * reported. Bundles are put together by hand as MessagePack from text(), array() and entry(),
 * written to a temporary folder and loaded through ConfigStore::load. The file is read by the task
 * pool, but its configs reach the store when the main thread runs its tasks. Damage is tested both
 * in readConfigBundle, which skips the bad entry and describes it, and in a full load, which ends
 * the process.
 */
#include "resources/config_manager.h"

#include <gmock/gmock.h>

#include "records/base/proto_stock.h"
#include "runtime/main_thread.h"
#include "runtime/task_pool.h"
#include "support/kavrel/log_messages.h"
#include "support/resources/configs.h"
#include "support/runtime/temp_folder.h"

namespace game {
namespace {

using namespace testing;

// A short MessagePack text keeps its length in the first byte, 0xa0 plus the size, so value may
// have at most 31 bytes. "rule" starts with 0xa4.
std::string text(const std::string& value) {
    return static_cast<char>(0xa0 + value.size()) + value;
}

std::string array(std::initializer_list<std::string> elements) {
    // The count shares the first byte as well, which limits an array to 15 elements: three give
    // 0x93. The elements must already be encoded.
    std::string bytes(1, static_cast<char>(0x90 + elements.size()));
    for (const std::string& element : elements) bytes += element;
    return bytes;
}

/// The entry of a ConfBase whose record claims the id 7.
std::string entry(const std::string& id, const std::string& strid) {
    // id is passed as encoded bytes and not as a number. It stands outside the record, and the
    // tests expect it to replace the 7 inside.
    return array({id, text("ConfBase"), array({"\x07", text(strid)})});
}

struct ConfigStore : Test {
    void load(const File& file) {
        // The callback refers to this local variable, so it has to run before load() returns; the
        // call to runMainThreadTasks() below sees to that.
        bool done = false;
        const size_t before = store.getConfigs().size();
        store.asyncLoadFile(file, [&] { done = true; });
        runtime::TaskPool::getInstance().waitUntilIdle();
        // The pool is idle, so the file has been dealt with, yet neither the callback nor the
        // store may show it. Code on the main thread thus never sees the configs change between
        // its tasks.
        EXPECT_FALSE(done);
        EXPECT_EQ(store.getConfigs().size(), before);
        runtime::runMainThreadTasks();
        EXPECT_TRUE(done);
    }

    // The file name matters: the test for damaged bundles looks for it in the message.
    void load(const std::string& bundle) { load(File(folder.write("bundle", bundle))); }

    std::vector<std::string> contents() const {
        std::vector<std::string> found;
        // Joins number and name, so the id 1 with the strid new reads 1new.
        for (const ConfBase* config : store.getConfigs()) found.push_back(std::to_string(config->id) + config->strid);
        return found;
    }

    const support::TempFolder folder;
    support::LogCapture log;
    ConfigManager& store = ConfigManager::getInstance();
};

TEST_F(ConfigStore, FindsARecordByItsNameWithTheAtSign) {
    // 0xCE announces a number of four bytes, highest first: 0x0BA91A86 is 195631750. The record
    // itself is called just rule, so the full name with its at sign leads to it through this
    // number.
    load(array({entry("\xCE\x0B\xA9\x1A\x86", "rule")}));
    EXPECT_EQ(store.require<ConfBase>("@config/rule").id, 195631750u);
    EXPECT_EQ(store.require<ConfBase>(195631750).strid, "rule");
}

TEST_F(ConfigStore, TheLaterEntryAndTheLaterBundleWin) {
    load(array({entry("\x01", "old"), entry("\x02", "old"), entry("\x01", "new")}));
    EXPECT_THAT(contents(), UnorderedElementsAre("1new", "2old"));
    // The second bundle replaces 2, adds 3 and leaves 1 alone. Its first entry has a fourth
    // element, which is skipped without harm to the entry after it.
    load(array(
        {array({"\x02", text("ConfBase"), array({"\x02", text("new")}), text("ignored")}), entry("\x03", "new")}));
    EXPECT_THAT(contents(), UnorderedElementsAre("1new", "2new", "3new"));
}

TEST_F(ConfigStore, ADamagedEntryCostsOnlyItself) {
    // The image should start with a text but holds a number, which makes the read fail with -2
    // inside the fifth field of a ProtoBase.
    const std::string badImage = array({"\x01", text(""), text(""), text(""), array({"\x01"})});
    // The 1 is the position in the bundle, counted from 0, and not the id, which is 5 in the
    // damaged entries.
    const std::string damage = "its config 1 cannot be read";
    // An empty damage marks entries that are skipped and logged but do not count as damage: an
    // unknown class name, and a class that does not derive from ConfBase.
    const struct {
        std::string entry, message, damage;
    } cases[] = {
        {"\x05", "Could not read begin of config 1", damage},
        {array({"\x05"}), "Failed read config name and id", damage},
        {array({"\x05", text("Nothing"), array({})}), "Could not create 'Nothing'", ""},
        {array({"\x05", text("ProtoBase"), badImage}), "Error(-2) while reading config 'ProtoBase'", damage},
        {array({"\x05", text("ConfPoint"), array({"\x01", "\x02"})}), "Struct 'ConfPoint' doesn't derive 'ConfigBase'",
         ""},
    };
    for (const auto& [damaged, message, expectedDamage] : cases) {
        log.clear();
        std::string found;
        // The damaged entry stands between two good ones, so the reader also has to find the start
        // of the entry behind it.
        const ConfigMap configs = readConfigBundle(array({entry("\x01", "a"), damaged, entry("\x02", "b")}), &found);
        EXPECT_THAT(configs, UnorderedElementsAre(Key(1), Key(2))) << message;
        EXPECT_EQ(support::messages(log).back(), message);
        EXPECT_EQ(found, expectedDamage) << message;
    }
}

TEST_F(ConfigStore, AMissingBundleLoadsNothingAndStillCompletes) {
    // A file that does not exist is an error in the log and nothing worse, unlike an existing
    // empty file, which ends the game in the next test. The callback still runs, as load() checks,
    // so a caller waiting for it is not stuck.
    load(File(folder.path("missing")));
    EXPECT_THAT(contents(), IsEmpty());
    EXPECT_THAT(log.errors(), SizeIs(1));
}

TEST_F(ConfigStore, ADamagedBundleStopsTheGameWithALineThatNamesIt) {
    const std::string whole = array({entry("\x01", "a"), entry("\x02", "b")});
    // The second text starts with a byte that MessagePack reads as a small number and not as an
    // array. The third loses its last byte, the b of the second entry.
    const std::pair<std::string, const char*> bundles[] = {
        {"", "it is no array of configs"},
        {"text", "it is no array of configs"},
        {whole.substr(0, whole.size() - 1), "it is cut off or damaged"},
        {array({entry("\x01", "a"), array({"\x05"})}), "its config 1 cannot be read"},
    };
    for (const auto& [bundle, damage] : bundles) {
        // The load runs in a child process, so its exit with code 1 leaves this process free to
        // try the next bundle.
        EXPECT_EXIT(load(bundle), ExitedWithCode(1),
                    std::string("The game's assets are damaged: /.*/bundle: ") + damage);
    }
}

TEST_F(ConfigStore, NeverHandsOutARecordOfTheWrongClass) {
    const ProtoBase& item = support::addConfig<ProtoBase>("@item");
    // Asking for an ancestor of the stored class succeeds and gives the same object.
    EXPECT_EQ(store.find<ConfBase>("@item"), &item);
    EXPECT_EQ(store.find<ConfBase>("@absent"), nullptr);
    // A lookup with find() that meets no record is silent, so it suits configs that may be absent.
    EXPECT_THAT(log.lines(), IsEmpty());

    // The three lookups differ in strictness: find() logs a record of the wrong class, expect()
    // also logs an absent one, and both return null, whereas require() ends the process and so can
    // return a reference.
    EXPECT_EQ(store.find<ProtoStock>("@item"), nullptr);
    EXPECT_EQ(store.expect<ProtoStock>("@absent"), nullptr);
    EXPECT_THAT(support::messages(log), ElementsAre("Config '@item' is a ProtoBase, not a ProtoStock",
                                                    "Config '@absent' (ProtoStock) is missing"));
    EXPECT_DEATH(store.require<ProtoStock>("@item"), "ASSERT.*@item");
}

}  // namespace
}  // namespace game
