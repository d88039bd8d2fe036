/*
 * Turns the program's arguments into a CommandLine with the options and, when the program should
 * end at once, an exit status. describeOptions() registers each option with a callback or a target
 * that writes into the Options it was given, so these must outlive the parse. Checks and callbacks
 * report bad values through CLI11's errors, and readCommandLine() turns them into one line on
 * stderr.
 */
#include "desktop/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>

#include "host/settings.h"

namespace game {
namespace {

constexpr int kUsageError = 2;
constexpr int kShortestWindowSide = 100;
constexpr int kLongestWindowSide = 8192;

/// 0 unless the text is a usable number of pixels.
int parseWindowSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // Text left over after the digits, as in "640px", makes this false. Empty text and a number
    // too large for an int both pass, but leave `side` at 0, which the range test then refuses.
    const bool whole = std::from_chars(text.data(), end, side).ptr == end;
    return whole && side >= kShortestWindowSide && side <= kLongestWindowSide ? side : 0;
}

engine::PixelSize parseWindowSize(std::string_view text) {
    // Splits at the first cross, so "640x960x2" fails on its second half, "960x2".
    if (const size_t cross = text.find('x'); cross != std::string_view::npos) {
        const int width = parseWindowSide(text.substr(0, cross));
        const int height = parseWindowSide(text.substr(cross + 1));
        if (width != 0 && height != 0) return {width, height};
    }
    throw CLI::ValidationError("--window", "expected WxH, each from " + std::to_string(kShortestWindowSide) + " to " +
                                               std::to_string(kLongestWindowSide));
}

// A check for CLI11, which takes an empty result as consent and any other text as the error
// message.
std::string refuseEmpty(const std::string& name) {
    return name.empty() ? "expected a name" : "";
}

void describeOptions(CLI::App& parser, Options& options) {
    using Text = std::string;
    const auto setLanguage = [&options](const Text& code) {
        // The check on the option lets only "en" and "ru" through, so everything but "ru" is
        // English here.
        options.language = code == "ru" ? engine::Language::Russian : engine::Language::English;
    };
    const auto setWindow = [&options](const Text& size) { options.windowSize = parseWindowSize(size); };
    const auto setLevel = [&options](const Text& name) {
        // Level names carry a leading '@' inside the game. It is added if absent, so both
        // spellings lead to the same level.
        options.debugLevel = name.starts_with('@') ? name : '@' + name;
    };

    parser.set_version_flag("--version", Text(settings::kGameTitle) + " " + settings::kVersion, "Print the version");
    parser.add_option_function<Text>("--lang", setLanguage, "The language; the system's unless given")
        ->check(CLI::IsMember({"en", "ru"}))
        ->option_text("en|ru");
    parser.add_option_function<Text>("--window", setWindow, "The window's size, such as 640x960")->option_text("WxH");
    // An empty name, as from a script's unset variable, must not lead to the player's own save.
    parser.add_option("--data-dir", options.dataDirectory, "Keep the save game and all other files here")
        ->check(refuseEmpty)
        ->option_text("DIR");
    parser
        .add_option_function<Text>("--debug-level", setLevel,
                                   "Play a level, such as chapters/stages/chapter001/level_02, in the debug scene")
        ->check(refuseEmpty)
        ->option_text("NAME");
}

}  // namespace

CommandLine readCommandLine(int argc, const char* const* argv) {
    CommandLine result;
    CLI::App parser("Voskarin, a match-3 puzzle game.", "voskarin");
    describeOptions(parser, result.options);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Requests such as --help and --version arrive as exceptions too. Success derives from
        // ParseError, so its handler must come first, or they would be reported as mistakes.
        result.exitStatus = parser.exit(request);
    } catch (const CLI::ParseError& mistake) {
        std::fprintf(stderr, "voskarin: %s (see --help)\n", mistake.what());
        result.exitStatus = kUsageError;
    }
    return result;
}

}  // namespace game
