// How a label's text looks.
#pragma once

#include <optional>
#include <string>

#include "pack/library/sources.h"
#include "records/assets/library.h"

namespace pack {

struct TextStyle {
    /// The keys of a style, which a label may also give itself.
    static std::vector<std::string_view> keys();
    /// The style that a label names, with the label's own changes.
    static TextStyle ofLabel(const Value& label, const LibrarySources& sources, const LibrarySource& user);

    float fontSize = 24;
    std::string color = "#ffffffff";
    std::string align = "center";
    std::optional<game::DataFilter> outline;
    std::optional<game::DataFilter> shadow;
};

}  // namespace pack
