#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ChunkedArray.h"

namespace {

// Small chunks, so a few dozen elements cross several boundaries.
template <typename T>
using Small = eng::ChunkedArray<T, 3>;

// Grown, shrunk and grown again across chunk boundaries, the array holds what a vector doing the
// same would hold, and an element that stayed in it never changed its address.
TEST(ChunkedArray, MatchesAVectorAndNeverMovesAnElement) {
    struct Case {
        const char* label;
        std::vector<int> sizes;  // resized or pushed/popped to each in turn
    };
    const Case cases[] = {
        {"within one chunk", {5, 2, 7}},
        {"exactly to a boundary and back", {8, 0, 8}},
        {"one past a boundary, down to it, up again", {9, 8, 9, 17}},
        {"many chunks, shrunk into the first, regrown", {40, 3, 41}},
    };
    for (const Case& c : cases) {
        Small<std::string> array;
        std::vector<std::string> model;
        std::vector<const std::string*> addresses;
        int made = 0;
        for (std::size_t step = 0; step < c.sizes.size(); ++step) {
            const auto size = static_cast<std::size_t>(c.sizes[step]);
            const bool byResize = step % 2 == 1;
            if (byResize) {
                array.resize(size);
                model.resize(size);
            }
            while (model.size() < size) {
                // Long enough to leave the string's own buffer: a lost destructor leaks.
                std::string value = "element " + std::to_string(made++) + std::string(32, '.');
                array.push_back(value);
                model.push_back(value);
            }
            while (model.size() > size) {
                array.pop_back();
                model.pop_back();
            }
            addresses.resize(std::min(addresses.size(), size));
            for (std::size_t i = 0; i < size; ++i) {
                if (i < addresses.size()) {
                    EXPECT_EQ(&array[i], addresses[i]) << c.label << ", element " << i;
                } else {
                    addresses.push_back(&array[i]);
                }
            }
            ASSERT_EQ(array.size(), model.size()) << c.label;
            std::vector<std::string> walked(array.begin(), array.end());
            EXPECT_EQ(walked, model) << c.label << ", step " << step;
        }
    }
}

TEST(ChunkedArray, ResizeValueInitialisesNewElements) {
    Small<int> array;
    array.resize(12);
    for (int& value : array)
        value = 7;
    array.resize(2);
    array.resize(20);
    for (std::size_t i = 0; i < array.size(); ++i)
        EXPECT_EQ(array[i], i < 2 ? 7 : 0) << "element " << i;
}

TEST(ChunkedArray, AlignsEveryElementAsItsTypeAsks) {
    struct alignas(64) Line {
        int value;
    };
    Small<Line> array;
    for (int i = 0; i < 30; ++i) {
        const Line& line = array.emplace_back(Line{i});
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&line) % 64, 0u) << "element " << i;
        EXPECT_EQ(line.value, i);
    }
}

}  // namespace
