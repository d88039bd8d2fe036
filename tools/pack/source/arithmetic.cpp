/*
 * Evaluates a sum by recursive descent, computing while it reads and building no tree. Each level
 * calls the one that binds tighter, from sum through product to factor, and all of them eat from
 * the front of the same remaining text. Errors travel as NaN instead of exceptions and are sorted
 * out once, at the end.
 */
#include "pack/source/arithmetic.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace pack {
namespace {

/// A malformed piece is worth NaN, which then spoils the whole result.
constexpr double kMalformed = std::numeric_limits<double>::quiet_NaN();

class Parser {
public:
    explicit Parser(std::string_view text) : _rest(text) {}

    double whole() {
        const double value = sum();
        skipBlanks();
        // Left-over text spoils the result: "3 4" stops after the 3 and is malformed.
        return _rest.empty() ? value : kMalformed;
    }

private:
    double sum() {
        double value = product();
        // Looping instead of recursing groups from the left, so "8-3-2" is 3 and not 7. In "2+3*4"
        // the second product has become 12 before it is added.
        while (true) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take('-')) {
            return -factor();
        }
        if (take('(')) {
            const double value = sum();
            return take(')') ? value : kMalformed;
        }
        double value = kMalformed;
        // On a failure from_chars leaves the value alone, so it stays malformed.
        const char* end = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value).ptr;
        _rest.remove_prefix(end - _rest.data());
        return value;
    }

    bool take(char sign) {
        skipBlanks();
        if (!_rest.starts_with(sign)) {
            return false;
        }
        _rest.remove_prefix(1);
        return true;
    }

    void skipBlanks() {
        while (_rest.starts_with(' ')) {
            _rest.remove_prefix(1);
        }
    }

    std::string_view _rest;
};

}  // namespace

std::optional<double> evaluate(std::string_view text) {
    const double value = Parser(text).whole();
    // Rejects infinity as well as NaN, which covers "1/0".
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace pack
