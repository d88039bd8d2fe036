// Members of zip archives. Each call opens the archive for itself, so any thread may call.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

/// False also when the archive cannot be opened.
bool zipMemberExists(std::string_view archive, const std::string& member);

/// Nothing if the member is missing or damaged.
std::optional<std::string> readZipMember(std::string_view archive, const std::string& member);

}  // namespace runtime
