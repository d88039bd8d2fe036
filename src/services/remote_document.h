// Reads the operator's remote document: a ConfFirebase as one JSON array of its values.
#pragma once

#include <optional>
#include <string>

#include "records/economy/remote_config.h"

namespace game {

/// A document that breaks off gives the fields before the break, and of its events only the whole ones. One of which
/// no field can be read gives nothing. Safe on any thread.
std::optional<ConfFirebase> readRemoteDocument(const std::string& json);

}  // namespace game
