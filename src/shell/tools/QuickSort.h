// Sorting by a three-way comparison, and two small list helpers.
#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace PublicTools_Kelvast::ExtensionMethods {

// Does nothing unless both indexes are in the list.
template <class List>
void Swap(List& list, int a, int b) {
    if (std::min(a, b) >= 0 && std::max(a, b) < std::ssize(list))
        std::swap(list[a], list[b]);
}

// Sorts the elements from `start` to `end`, both included. `compare(a, b) > 0` means that a belongs after b; equal
// elements end in any order.
template <class List, class Compare>
void QuickSort(List& list, Compare compare, int start, int end) {
    if (start < 0 || start >= end || end >= std::ssize(list))
        return;
    const auto order = [&](int a, int b) {
        if (compare(list[a], list[b]) > 0)
            Swap(list, a, b);
    };
    const int middle = start + (end - start) / 2;
    order(start, middle);
    order(start, end);
    order(middle, end);
    if (end - start < 3)
        return;

    // The median of the three waits beside the last element while the others are parted around it.
    Swap(list, middle, end - 1);
    const auto first = std::begin(list);
    const auto larger = std::partition(first + start + 1, first + end - 1,
                                       [&](const auto& element) { return compare(element, list[end - 1]) <= 0; });
    const int pivot = static_cast<int>(larger - first);
    Swap(list, pivot, end - 1);
    QuickSort(list, compare, start, pivot - 1);
    QuickSort(list, compare, pivot + 1, end);
}

template <class List, class Compare>
void QuickSort(List& list, Compare compare) {
    QuickSort(list, compare, 0, static_cast<int>(std::size(list)) - 1);
    engine::Log::Debug("SortTime--------------------------->0");
}

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

// Values own what they hold, so a copy is deep.
template <std::copy_constructible T>
T CopyOjbectDeeply(const T& object) {
    return object;
}

} // namespace PublicTools_Kelvast::ExtensionMethods
