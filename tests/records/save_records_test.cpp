/*
 * Guards the format of saved games and statistics: which fields a shorter record may lack, in
 * which order values stand, and how many elements lists may have. The tests read JSON into
 * DataGame, DataWorld and the statistics records, then compare the rewritten text, the result code
 * or the log. Files already written depend on these positions, so a failure here means that
 * existing data would be read differently.
 */
#include <gmock/gmock.h>

#include "records/save/data_game.h"
#include "records/stats/stats.h"
#include "support/kavrel/record_forms.h"
#include "support/runtime/log_capture.h"

namespace game {
namespace {

using support::readJson;
using support::toJson;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

TEST(SaveRecords, AnOlderSaveLoadsAndIsWrittenBackWhole) {
    // Each record in this text ends early: the login after three values, the player after five,
    // the stock after three, the collections after two lists.
    const std::string older = R"(["0.1",[["me",7,-3]],[[[7,2,"0.1",100,50],[[[7,123,5]],[]]]]])";
    support::LogCapture log;
    DataGame save;
    ASSERT_EQ(readJson(save, older), kDataOk);

    // One line for each shortened record, naming its first absent field, in the order in which the
    // records end: login, player, stock, collections, world and finally the game.
    EXPECT_THAT(log.lines("data missing, optional field"),
                ElementsAre(HasSubstr("'last_uptime_stamp'"), HasSubstr("'store_id'"), HasSubstr("'mtime'"),
                            HasSubstr("'migrations'"), HasSubstr("'limits'"), HasSubstr("'wall'")));
    // The absent fields are written with their defaults, so the login grows from three values to
    // five and the player from five to eleven. The next load finds them present.
    EXPECT_EQ(toJson(save), R"(["0.1",[["me",7,-3,0,""]],)"
                            R"([[[7,2,"0.1",100,50,"",0,"",0,0,0],[[[7,123,5,0]],[],[],[],[],[],[]],[],[]]],[],[],0])");
}

TEST(SaveRecords, ASaveThatLacksARequiredFieldDoesNotLoad) {
    // Each text breaks off in one place: the list of worlds, a login, a player, the collections, a
    // stock, a level, a limit and an entry of wall. The last three lie in lists that may be absent
    // altogether, but whose elements must be complete once they are there.
    const char* const saves[] = {
        R"(["0.1",[]])",
        R"(["0.1",[["me",7]],[]])",
        R"(["0.1",[],[[[7,2,"",100],[[],[]]]]])",
        R"(["0.1",[],[[[7,2,"",100,50],[[]]]]])",
        R"(["0.1",[],[[[7,2,"",100,50],[[[7,123]],[]]]]])",
        R"(["0.1",[],[[[7,2,"",100,50],[[],[],[],[],[[1,7,0,1]]]]]])",
        R"(["0.1",[],[[[7,2,"",100,50],[[],[]],[[1,2,3]]]]])",
        R"(["0.1",[],[],[[[]]]])",
    };
    support::LogCapture quiet;
    for (const char* text : saves) {
        DataGame save;
        EXPECT_EQ(readJson(save, text), kDataMissing) << text;
    }
}

// A slip in the order of fields would survive any round trip.
TEST(SaveRecords, FieldsStandInTheOrderOfTheFileFormat) {
    // Within a record the numbers differ, so two exchanged fields change the text. The designated
    // initializers must also follow the order of declaration, so moving a member in the struct
    // stops this from compiling.
    DataWorld world;
    world.player = {.id = 1,
                    .level = 2,
                    .version = "3",
                    .energy_regen_time = 4,
                    .reg_time = 5,
                    .store_id = "6",
                    .iap_count = 7,
                    .install_referral = "8",
                    .payer = 9,
                    .crystal = 10,
                    .daily_regen_time = 11};
    DataCollections& lists = world.collections;
    lists.stocks = {{.player_id = 1, .id = 2, .amount = 3, .mtime = 4}};
    lists.rewards = {{.player_id = 1, .id = 2, .amount = 3}};
    lists.migrations = {{.id = 4, .player_id = 5, .uid = 6}};
    lists.crafts = {{.id = 1, .proto_id = 2, .player_id = 3, .start_time_stamp_sec = 4, .ttl_sec = 5}};
    lists.levels = {{.id = 5, .player_id = 6, .fail = 7, .win = 8, .level = 9}};
    lists.rounds = {{.id = 1, .player_id = 2, .fail = 3, .win = 4, .level = 5, .round = 6, .stars = 7, .scores = 8}};
    lists.daily_quests = {
        {.id = 1, .player_id = 2, .type = 3, .reward_proto_id = 4, .reward_value = 5, .goal = 6, .status = 7}};
    // The negative ttl has to come out as -5, which shows that its sign is kept.
    world.limits = {{.id = 1, .arg = 2, .value = 3, .mtime = 4, .ttl = -5, .max = 6}};
    world.settings = {{.id = 2, .value = 1}};

    // The player comes first, then the collections as one array of seven lists, then limits and
    // settings.
    EXPECT_EQ(toJson(world), R"([[1,2,"3",4,5,"6",7,"8",9,10,11],[[[1,2,3,4]],[[1,2,3]],[[4,5,6]],[[1,2,3,4,5]],)"
                             R"([[5,6,7,8,9]],[[1,2,3,4,5,6,7,8]],[[1,2,3,4,5,6,7]]],[[1,2,3,4,-5,6]],[[2,1]]])");
}

TEST(SaveRecords, TooManySettingsOrParametersAreLoggedUnderTheListsName) {
    const auto listOf = [](int count, const std::string& element) {
        // The first element is added unconditionally and the loop adds count - 1 more, so a count
        // of 3 gives [e,e,e]. The count has to be at least 1.
        std::string list = "[" + element;
        while (--count > 0) list += "," + element;
        return list + "]";
    };
    // The outer array is left open, so that the list under test becomes its fourth element,
    // settings.
    const std::string upToSettings = R"([[7,2,"",100,50],[[],[]],[],)";
    support::LogCapture log;
    DataWorld world;
    StatsEvent event;
    // 64 settings are the most that fit, and one more is refused.
    EXPECT_EQ(readJson(world, upToSettings + listOf(64, "[1,1]") + "]"), kDataOk);
    EXPECT_EQ(readJson(world, upToSettings + listOf(65, "[1,1]") + "]"), kDataNoRoom);
    // The ten zeros fill the fields before str_params, whose nine entries are too many.
    EXPECT_EQ(readJson(event, "[0,0,0,0,0,0,0,0,0,0," + listOf(9, R"(["",""])") + ",[]]"), kDataNoRoom);
    // Two lines for each of the two failed reads. The player's absent optional fields are logged
    // as well, but not as errors. The list appears under its plain name, without the _tmp__ of a
    // failed element.
    EXPECT_THAT(log.errors(), ElementsAre(EndsWith(") settings"), EndsWith("Body struct"), EndsWith(") str_params"),
                                          EndsWith("Body StatsEvent")));
}

TEST(StatsRecords, TheClientsLastReportIsOptional) {
    support::LogCapture log;
    DataStatsClientConfig config;
    EXPECT_EQ(readJson(config, "[-4,9]"), kDataOk);
    EXPECT_EQ(toJson(config), "[-4,9,0,0]");
    // Two values are absent, but only the first of them is logged.
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("'last_level'")));
}

}  // namespace
}  // namespace game
