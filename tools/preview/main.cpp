/*
 * Command line tool that draws packed symbols into a PNG. main parses the options straight into a
 * Request, and run opens an offscreen window for its renderer and has writeSheet make the
 * specimens, draw them and save the image. Option callbacks set the asset root and the background
 * during parsing, before anything is loaded.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "display/assets/asset_symbol.h"
#include "engine/app/window.h"
#include "preview/contact_sheet.h"
#include "runtime/files.h"
#include "runtime/singleton.h"

namespace {

struct Request {
    std::vector<std::string> paths;
    std::string output;
    preview::Presentation presentation;
    preview::SheetOptions sheet;
};

void writeSheet(const Request& request, engine::Renderer& renderer) {
    std::vector<preview::Specimen> specimens;
    for (const std::string& path : request.paths) {
        // Keeps the order of the command line; one path can yield many specimens.
        std::ranges::move(preview::makeSpecimens(path, request.presentation), std::back_inserter(specimens));
    }
    const engine::Image sheet = preview::drawSheet(specimens, request.sheet, renderer);
    if (!sheet.savePng(std::filesystem::absolute(request.output))) {
        throw std::runtime_error("cannot write " + request.output);
    }
}

int run(const Request& request) {
    // Must be set before the window is created, since SDL reads it when its video starts. The 1
    // overrides a value from the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The window has the size of a tile because each tile is drawn into its frame buffer and read
    // back.
    const std::unique_ptr<engine::View> view = engine::createWindow({"Preview", preview::kTileSize}, {});
    // Without a view there is nothing to draw, and the status is already a failure.
    int status = view ? EXIT_SUCCESS : EXIT_FAILURE;
    try {
        if (view) {
            writeSheet(request, *view->getRenderer());
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "voskarin-preview: %s\n", failure.what());
        status = EXIT_FAILURE;
    }
    // Reached after a failure too, as exceptions are caught above. The view still exists at this
    // point and is destroyed on return.
    runtime::resetAll();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    const auto setAssets = [](const std::string& folder) { runtime::setAssetRoot(std::filesystem::absolute(folder)); };
    const auto setBackground = [&](const std::string& color) {
        request.sheet.background = game::parse_hex_color(color);
    };
    const CLI::Validator isColor(
        [](const std::string& text) {
            // rfind gives the last #, so 0 also rules out a second one, which the character set
            // alone would let through: "##12345" has its last at 1. "#4a607a" passes.
            const bool valid = text.size() == 7 && text.rfind('#') == 0 &&
                               text.find_first_not_of("#0123456789abcdefABCDEF") == std::string::npos;
            // CLI11 takes an empty string as valid and other text as the error to show.
            return valid ? "" : "expected #rrggbb";
        },
        "#RRGGBB");

    CLI::App app("Draws packed symbols of Voskarin into a contact sheet.", "voskarin-preview");
    app.add_option("symbols", request.paths, "Libraries (hud/hud) and symbols (hud/hud/AskWindow)")->required();
    app.add_option("-o,--output", request.output, "The PNG file to write")->required();
    // Times are one comma-separated argument. Without the limit on extra arguments, the option
    // would also swallow the symbols that follow it.
    app.add_option("--times", request.presentation.times, "Milliseconds at which to show clips, as in 0,100,200")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--text", request.presentation.text, "The text of every label, in place of its name");
    app.add_option("--zoom", request.sheet.zoom, "Pixels per point")->check(CLI::Range(0.1, 8.0));
    app.add_option("--width", request.sheet.width, "Pixels at which rows wrap")->capture_default_str();
    app.add_option_function<std::string>("--background", setBackground, "The sheet's colour")->check(isColor);
    app.add_flag("--grey", request.sheet.grey, "Leave the hues out");
    app.add_option_function<std::string>("--assets", setAssets, "Another asset root than the one beside the program")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);
    return run(request);
}
