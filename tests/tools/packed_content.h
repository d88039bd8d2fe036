// A small content folder that a test writes, packs, and then reads as the game would.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "pack/packer.h"
#include "runtime/files.h"
#include "support/runtime/temp_folder.h"

// Files pile up in the temporary folder during a test: each pack sees what earlier calls wrote,
// unless the test has replaced or deleted it.
class PackedContent : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>;

    static std::string svg(int width, int height, const std::string& shapes) {
        return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='" +
               std::to_string(height) + "'>" + shapes + "</svg>";
    }

    static std::string filled(int width, int height, const std::string& color) {
        return svg(width, height, "<rect width='100%' height='100%' fill='" + color + "'/>");
    }

    /// The mistakes, with paths from the content folder.
    std::vector<std::string> mistakesIn(const Files& files) {
        for (const auto& [name, text] : files) {
            folder.write("content/" + name, text);
        }
        outcome = pack::packContent({folder.path("content"), folder.path("data"), folder.path("cache"), VOSKARIN_FONT});
        // Set after each pack, refused or not, so that the game's own loaders read from this
        // test's output.
        runtime::setAssetRoot(folder.path("data/"));
        const std::string prefix = folder.path("content/");
        for (std::string& mistake : outcome.mistakes) {
            // A message can name two places, as "is also defined at" does, so the search starts
            // over after each removal until no prefix is left.
            for (size_t at = 0; (at = mistake.find(prefix)) != std::string::npos;) {
                mistake.erase(at, prefix.size());
            }
        }
        return outcome.mistakes;
    }

    // A failed assertion returns from this helper only; the calling test goes on to its next
    // statement.
    void pack(const Files& files) { ASSERT_THAT(mistakesIn(files), testing::IsEmpty()); }

    support::TempFolder folder;
    // Holds the result of the latest pack, its mistakes already shortened.
    pack::Outcome outcome;
};
