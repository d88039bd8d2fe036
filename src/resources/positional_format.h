// Fills the placeholders of a text that the player reads, and picks the word forms that go with each number.
//
//     FMT("%1 [apple,apples:1]").arg(3).str()                 gives "3 apples"
//     FMT("%n% [day,days:n]")._arg("n", "1").str()            gives "1 day"
//
// "%%" and "[[" stand for a plain '%' and '['.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace game {

class FMT {
public:
    explicit FMT(std::string text);
    /// A copy starts from its source's result, so what was escaped there is live here.
    FMT(const FMT& other) : FMT(other.str()) {}
    FMT& operator=(const FMT&) = default;

    /// Fills the placeholder with the lowest number.
    template <class Value>
    FMT& arg(const Value& value) {
        std::ostringstream stream;
        stream << value;
        return _arg(stream.str());
    }

    FMT& _arg(const std::string& value);
    /// Fills "%name%".
    FMT& _arg(const std::string& name, const std::string& value);

    /// Finds the lowest number that is still to be filled.
    void setPlaceholder();
    /// Replaces each block of forms that names the placeholder by the form for `value`.
    void applyPlural(const std::string& placeholder, const std::string& value);
    /// Russian has the forms one, few and many; other languages one and other. A missing form falls back to the first.
    static std::string choseForm(const std::vector<std::string>& forms, uint32_t n);

    std::string str() const;
    operator std::string() const { return str(); }
    /// Valid until the object is changed or destroyed.
    operator const char*() const;

private:
    static constexpr uint32_t kNoPlaceholder = UINT32_MAX;

    void fill(const std::string& placeholder, const std::string& value);

    std::string _text;
    uint32_t _current = 1;
    mutable std::string _result;
};

/// Replaces the occurrences of `placeholder` that are neither escaped nor the start of a longer number.
std::string replace_placeholders(std::string text, const std::string& placeholder, const std::string& value);
/// Resolves the escapes.
std::string normalize(const std::string& text);

}  // namespace game
