// The program as a person starts it.
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <optional>

#include "desktop/folder_claim.h"
#include "runtime/files.h"
#include "support/desktop/windowless_game.h"

namespace {

using support::ChildProcess;
using support::gameProgram;
using support::WindowlessGame;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

// The pattern must match the whole text, so a second line or a missing line break at the end fails
// too.
auto isOneLineWith(const std::string& text) {
    return AllOf(MatchesRegex("voskarin: [^\n]*\n"), HasSubstr(text));
}

// Written as env's arguments, where -u removes a variable. The inherited X display and video
// driver go, and the Wayland name and runtime folder are meant to lead to no socket, so that no
// window opens on a developer's own screen either.
const std::vector<std::string> kNoDisplay{
    "-u", "DISPLAY", "-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=absent", "XDG_RUNTIME_DIR=/"};

TEST(Program, PrintsItsHelpAndVersion) {
    for (const auto& [option, answer] : {std::pair{"--help", "--data-dir DIR"}, {"--version", "Voskarin 0.171"}}) {
        ChildProcess program({gameProgram(), option});
        EXPECT_EQ(program.wait(), 0);
        EXPECT_THAT(program.output(), HasSubstr(answer));
    }
}

TEST(Program, RefusesABadOptionInOneLine) {
    // Unknown names, missing and empty values, trailing characters, a zero width and a height
    // beyond 32 bits all end with 2, where a failed start gives 1. The message must name the
    // option, which stands first in each list.
    const std::vector<std::string> mistakes[] = {{"--fast"},
                                                 {"--lang", "de"},
                                                 {"--lang"},
                                                 {"--debug-level", ""},
                                                 {"--window", "640"},
                                                 {"--window", "640x960px"},
                                                 {"--window", "0x960"},
                                                 {"--window", "640x"},
                                                 {"--window", "640x99999999999"}};
    for (const auto& options : mistakes) {
        WindowlessGame game(options);
        EXPECT_EQ(game.process.wait(), 2) << options.back();
        EXPECT_THAT(game.process.errorOutput(), isOneLineWith(options.front()));
    }
}

TEST(Program, SaysWhichAssetIsMissingAndFindsThemInAnInstalledTree) {
    namespace fs = std::filesystem;
    const support::TempFolder prefix;
    const std::string copy = prefix.path("bin/voskarin");
    fs::create_directory(prefix.path("bin"));
    // A copy, so that the program looks for its assets around its new place. With nothing there it
    // names bin/data/, with an empty share/voskarin it names that folder, and with a link to the
    // real assets it runs.
    fs::copy_file(gameProgram(), copy);

    ChildProcess alone({copy});
    EXPECT_EQ(alone.wait(), 1);
    EXPECT_THAT(alone.errorOutput(), isOneLineWith(prefix.path("bin/data/")));

    fs::create_directories(prefix.path("share/voskarin"));
    ChildProcess damaged({copy});
    EXPECT_EQ(damaged.wait(), 1);
    EXPECT_THAT(damaged.errorOutput(), isOneLineWith("share/voskarin/"));

    // A link cannot be made where the empty folder stands.
    fs::remove(prefix.path("share/voskarin"));
    fs::create_directory_symlink(runtime::assetRoot(), prefix.path("share/voskarin"));
    ChildProcess installed({copy, "--data-dir", prefix.path("player")}, {"SDL_VIDEODRIVER=offscreen"});
    // The save file shows both that the game started and that it made the data folder itself.
    EXPECT_TRUE(support::eventually([&] { return runtime::fileExists(prefix.path("player/data.mp")); }));
    EXPECT_EQ(installed.terminate(), 0);
}

TEST(Program, WithoutADisplaySaysSoInOneLine) {
    const support::TempFolder folder;
    ChildProcess program({gameProgram(), "--data-dir", folder.path()}, kNoDisplay);
    EXPECT_EQ(program.wait(), 1);
    EXPECT_THAT(program.errorOutput(), MatchesRegex("[^\n]*no display[^\n]*\n"));
    EXPECT_EQ(program.output(), "");
}

// Without a display, the window would be the first thing to fail.
TEST(Program, RefusesADataFolderThatItCannotWriteBeforeItOpensAWindow) {
    const support::TempFolder folder;
    const std::string file = folder.write("file", "");
    ChildProcess program({gameProgram(), "--data-dir", file}, kNoDisplay);
    EXPECT_EQ(program.wait(), 1);
    EXPECT_THAT(program.errorOutput(), isOneLineWith(file + "/: it is not a folder"));
}

TEST(Program, KeepsADataFolderToOneGameAtATimeUntilThatOneEndsInAnyWay) {
    const support::TempFolder folder;
    const std::vector<std::string> command{gameProgram(), "--data-dir", folder.path()};
    // This test process holds the claim itself, so the one program it starts must be refused.
    std::optional<game::FolderClaim> held(std::in_place, game::Folders::under(folder.path()));
    ChildProcess second(command, kNoDisplay);
    EXPECT_EQ(second.wait(), 1);
    EXPECT_THAT(second.errorOutput(), isOneLineWith("already running on the data folder " + folder.path()));
    // The refused program must leave no trace: the folder holds nothing but the empty lock file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_EQ(std::filesystem::file_size(folder.path("voskarin.lock")), 0u);
    held.reset();

    const std::vector<std::string> offscreen{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
    const auto loads = [](const ChildProcess& game) {
        return support::eventually([&] { return game.errorOutput().find("Loading is complete") != std::string::npos; });
    };
    // Killed outright, the game has no chance to tidy up. That the next one still loads shows that
    // the claim ends with its process, whatever files are left in the folder.
    ChildProcess killed(command, offscreen);
    ASSERT_TRUE(loads(killed));
    EXPECT_EQ(killed.crash(), -SIGKILL);
    ChildProcess next(command, offscreen);
    EXPECT_TRUE(loads(next));
    EXPECT_EQ(next.terminate(), 0);
}

TEST(Program, ReachesTheMenuWithoutAnAudioDevice) {
    WindowlessGame game({"--lang", "ru"}, "none");
    EXPECT_TRUE(game.finishesLoading());
    EXPECT_EQ(game.process.terminate(), 0) << game.process.errorOutput();
}

TEST(Program, OpensADebugLevelOnlyIfThereIsOneOfThatName) {
    // The name is given without the @ that the message for an unknown level puts in front of it. A
    // known level loads and ends with 0 like any other game; an unknown one ends the program with
    // 1.
    WindowlessGame known({"--debug-level", "chapters/stages/chapter001/level_02"});
    EXPECT_TRUE(known.finishesLoading());
    EXPECT_EQ(known.process.terminate(), 0) << known.process.errorOutput();

    WindowlessGame unknown({"--debug-level", "nowhere"});
    EXPECT_EQ(unknown.process.wait(), 1);
    EXPECT_THAT(unknown.process.errorOutput(), HasSubstr("there is no level @nowhere"));
}

}  // namespace
