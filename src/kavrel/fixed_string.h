// A short text that lives inside its holder, so that the holder needs no heap and can be copied as bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "kavrel/log.h"

namespace game {

/// Holds up to N bytes. Everything behind them is zero, so the text is always terminated.
template <uint32_t N>
class CFixedString {
public:
    static constexpr uint32_t Capacity = N;

    CFixedString() = default;
    CFixedString(const char* text) { assign(text); }
    explicit CFixedString(std::string_view text) { assign(text); }

    CFixedString& operator=(const char* text) { return assign(text); }
    CFixedString& operator=(std::string_view text) { return assign(text); }

    /// A text that does not fit is a broken invariant; use assignCut() for text from outside.
    CFixedString& assign(std::string_view text) {
        const size_t len = text.size();
        KAVREL_ASSERT(len <= Capacity);
        std::char_traits<char>::move(data_, text.data(), len);
        resize(len);
        return *this;
    }

    /// Keeps as many of the first bytes as fit.
    CFixedString& assignCut(std::string_view text) { return assign(text.substr(0, Capacity)); }

    CFixedString& append(std::string_view text) {
        const size_t len = text.size();
        // clang-format off
        KAVREL_ASSERT(size_+len <= Capacity);
        // clang-format on
        std::char_traits<char>::copy(data_ + size_, text.data(), len);
        size_ += static_cast<uint32_t>(len);
        return *this;
    }

    /// Sets the length, as after writing through data().
    void resize(size_t size) {
        KAVREL_ASSERT(size <= Capacity);
        size_ = static_cast<uint32_t>(size);
        std::memset(data_ + size, 0, Capacity + 1 - size);
    }

    void clear() { resize(0); }

    uint32_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char* data() { return data_; }
    const char* c_str() const { return data_; }
    std::string_view view() const { return {data_, size_}; }
    std::string str() const { return {data_, size_}; }
    operator std::string_view() const { return view(); }

    /// -1, 0 or 1: the shorter text is the smaller, and texts of one length go by their bytes, taken as signed.
    int compare(std::string_view other) const {
        if (size_ != other.size()) return size_ < other.size() ? -1 : 1;
        for (uint32_t i = 0; i < size_; ++i) {
            if (data_[i] != other[i]) return static_cast<int8_t>(data_[i]) < static_cast<int8_t>(other[i]) ? -1 : 1;
        }
        return 0;
    }

    template <uint32_t M>
    bool operator==(const CFixedString<M>& other) const {
        return view() == other.view();
    }
    bool operator==(std::string_view other) const { return view() == other; }

private:
    uint32_t size_ = 0;
    char data_[N + 1] = {};
};

template <uint32_t N>
using FixedString = CFixedString<N>;

}  // namespace game
