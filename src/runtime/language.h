// The languages that the game tells apart.
#pragma once

namespace runtime {

/// The numbers are the platform's, which knows more languages; each of those counts as English.
enum class Language { English = 0, Russian = 7 };

}  // namespace runtime
