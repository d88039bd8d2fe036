// A short list that lives inside its holder, so that the holder needs no heap and can be copied as bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "kavrel/log.h"

namespace game {

/// Holds up to N elements. The slots behind them are zero.
template <class T, uint32_t N>
class Array {
public:
    using value_type = T;
    using const_iterator = const T*;
    static constexpr uint32_t Capacity = N;

    Array() = default;
    Array(std::initializer_list<T> items) {
        for (const T& item : items) push_back(item);
    }

    void push_back(const T& item) {
        KAVREL_ASSERT(size_ < Capacity);
        items_[size_++] = item;
    }

    void resize(size_t size) {
        KAVREL_ASSERT(size <= Capacity);
        while (size_ > size) items_[--size_] = T();
        size_ = static_cast<uint32_t>(size);
    }

    void clear() { resize(0); }

    T& operator[](size_t index) { return items_[checked(index)]; }
    const T& operator[](size_t index) const { return items_[checked(index)]; }

    uint32_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool full() const { return size_ == Capacity; }
    T* data() { return items_; }
    T* begin() { return items_; }
    T* end() { return items_ + size_; }
    const T* begin() const { return items_; }
    const T* end() const { return items_ + size_; }

    bool operator==(const Array& other) const {
        if (size_ != other.size_) return false;
        for (uint32_t i = 0; i < size_; ++i) {
            if (!(items_[i] == other.items_[i])) return false;
        }
        return true;
    }

private:
    size_t checked(size_t index) const {
        KAVREL_ASSERT(index < Capacity);
        KAVREL_ASSERT(index < size_);
        return index;
    }

    uint32_t size_ = 0;
    T items_[N] = {};
};

}  // namespace game
