// The configuration bundle: one MessagePack array of entries, each [id, class name, record].
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "records/base/conf_base.h"

namespace game {

using ConfigMap = std::unordered_map<uint32_t, std::unique_ptr<ConfBase>>;

/// A damaged entry is logged and skipped, and so is one of a class that is no configuration; of two entries with one id
/// the later counts. `damage`, if given, gets the first thing found wrong with the bytes, and stays empty if there was
/// none. Safe on any thread.
ConfigMap readConfigBundle(std::string_view bytes, std::string* damage = nullptr);

}  // namespace game
