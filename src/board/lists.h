// Questions that the board asks of the short lists in its records.
#pragma once

#include <algorithm>

namespace game {

template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// The first element of a list of which only the first is ever used; null when the list is empty.
template <class List>
const typename List::value_type* firstOf(const List& list) {
    return list.empty() ? nullptr : &list.front();
}

}  // namespace game
