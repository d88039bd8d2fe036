/*
 * Fills the options from the command line, runs the packer once and reports the result. Mistakes
 * go to the error stream and end the program with status 1; the texture memory is printed only
 * when there are none.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <thread>

#include "pack/packer.h"

namespace {

void printTextureMemory(const pack::TextureBytes& textureBytes, bool byLibrary) {
    constexpr double kMebibyte = 1024 * 1024;
    double total = 0;
    for (const auto& [library, bytes] : textureBytes) {
        // The total is summed with or without the list of libraries. 3,145,728 bytes count as 3.00
        // MiB.
        total += static_cast<double>(bytes) / kMebibyte;
        if (byLibrary) {
            std::printf("%6.2f MiB  %s\n", static_cast<double>(bytes) / kMebibyte, library.c_str());
        }
    }
    std::printf("The libraries hold %.1f MiB of textures.\n", total);
}

}  // namespace

int main(int argc, char** argv) {
    // hardware_concurrency() may return 0 when the number is unknown, hence the lower bound of one
    // thread.
    pack::Options options{.font = VOSKARIN_FONT, .threads = std::max(1u, std::thread::hardware_concurrency())};
    bool byLibrary = false;

    CLI::App app("Packs the sources of Voskarin's content into the files that the game reads.", "voskarin-pack");
    app.add_option("content", options.content, "The folder of the sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", options.output, "The asset root to write")->required();
    app.add_option("--cache", options.cache, "Where slow results are kept; by default beside the output");
    app.add_option("--font", options.font, "The TrueType font of all texts")->capture_default_str();
    app.add_option("-j,--jobs", options.threads, "Threads to use")->check(CLI::PositiveNumber);
    app.add_flag("--memory", byLibrary, "List the texture memory of each library");
    // The macro itself returns from main() after a parse error or a request for help, so the lines
    // below see only complete options.
    CLI11_PARSE(app, argc, argv);
    if (options.cache.empty()) {
        // Trailing slashes are cut off first, so "out/assets/" gives "out/assets.cache" beside the
        // output rather than a folder inside it.
        options.cache = options.output.substr(0, options.output.find_last_not_of('/') + 1) + ".cache";
    }

    const pack::Outcome outcome = pack::packContent(options);
    for (const std::string& mistake : outcome.mistakes) {
        std::fprintf(stderr, "%s\n", mistake.c_str());
    }
    if (!outcome.mistakes.empty()) {
        return 1;
    }
    printTextureMemory(outcome.textureBytes, byLibrary);
    return 0;
}
