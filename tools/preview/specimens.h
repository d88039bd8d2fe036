// Packed symbols, built by the game's own loaders and made ready to be looked at.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace preview {

struct Specimen {
    std::string caption;
    engine::RefPtr<engine::Node> node;
    runtime::Rect bounds;  ///< Around the node's origin.
};

struct Presentation {
    std::vector<unsigned> times;      ///< Milliseconds at which to show whatever moves; its start if empty.
    std::optional<std::string> text;  ///< For every label; each shows its own name without one.
};

/// `path` names a library or one of its symbols. Throws if it does neither.
std::vector<Specimen> makeSpecimens(const std::string& path, const Presentation& presentation);

}  // namespace preview
