#pragma once

#include <functional>

// Where a list or grid puts the cell it scrolls to, as a fraction of the free height of the view.
enum class Alignment : int { Upper = 0, Middle = 1, Lower = 2 };

float ToFraction(Alignment alignment);

// Shared by a view and its cells: cells read the selection from it when they refresh, and a
// tapped cell reports itself through it.
struct ViewContext {
    // -1: nothing selected.
    int SelectedIndex = -1;
    std::function<void(int)> OnCellClicked;
};

struct GridContext : ViewContext {};
struct ListContext : ViewContext {};
struct FocusContext : ViewContext {};
