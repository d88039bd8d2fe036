// Apart from the other string functions, because regular expressions are slow to compile.
#include <regex>

#include "kavrel/text/string_utils.h"

namespace game {

std::vector<std::string> StringUtils::split(const std::string& text, const std::string& delimiter) {
    constexpr int kBetweenMatches = -1;
    const std::regex expression(delimiter);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, kBetweenMatches),
            std::sregex_token_iterator()};
}

}  // namespace game
