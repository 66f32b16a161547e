#pragma once
// A control array: elements of one kind sharing a name, told apart by their index.
// Built from one row (UI_ARRAY); element i gets the index firstIndex + i.
#include <array>
#include <cstddef>
#include <utility>

#include "core/Failure.h"
#include "ui/Row.h"

namespace ui {

template <class T, std::size_t N> class ControlArray {
public:
    explicit ControlArray(Row &row) : ControlArray(row, std::make_index_sequence<N>{}) {}

    // Position in the array (not the control's Index when the array starts above 0).
    // Checked: a position outside the array is "Subscript out of range".
    T &operator[](std::size_t i) { return core::at(items_, static_cast<long long>(i)); }
    const T &operator[](std::size_t i) const { return core::at(items_, static_cast<long long>(i)); }
    static constexpr std::size_t size() { return N; }
    // The element whose Index is `index` (arrays need not be contiguous); "Subscript out
    // of range" when there is none.
    T &byIndex(int index) {
        for (T &t : items_)
            if (t.index() == index) return t;
        core::fail(core::kSubscriptOutOfRange);
    }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    template <std::size_t... I>
    ControlArray(Row &row, std::index_sequence<I...>) : items_{{T(row.element(I))...}} {}
    std::array<T, N> items_;
};

} // namespace ui
