/*
 * Checks that ChosenTargets keeps its picks in order, repeats included, while Contains() tells
 * chosen from unchosen addresses until clear() empties both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "game/combat/skills/ChosenTargets.h"

namespace {

// Stand-ins for monsters: only their addresses are used.
std::array<char, 64> field;
// The result must never be dereferenced. Indexes stay below 64, and a higher index means a higher
// address.
const Monster* At(std::size_t i) {
    return reinterpret_cast<const Monster*>(&field[i]);
}

TEST(ChosenTargets, KnowsEveryChosenMonsterWhateverTheOrderAndKeepsTheOrderChosen) {
    // Scattered addresses, chosen out of address order, a boss (the 40) chosen three times.
    const std::vector<std::size_t> picks = {40, 3, 61, 17, 40, 0, 52, 9, 33, 40, 63, 26};
    ChosenTargets chosen;
    std::vector<const Monster*> order;
    for (std::size_t i : picks) {
        chosen.push_back(At(i));
        order.push_back(At(i));
    }
    EXPECT_EQ(chosen, order);
    // Goes through all 64 addresses, so those never chosen, including neighbours of chosen ones,
    // are checked too.
    for (std::size_t i = 0; i < field.size(); ++i) {
        const bool picked = std::find(picks.begin(), picks.end(), i) != picks.end();
        EXPECT_EQ(chosen.Contains(At(i)), picked) << "address " << i;
    }

    chosen.clear();
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(chosen.Contains(At(40))) << "a new volley may choose any again";
    chosen.push_back(At(17));
    EXPECT_TRUE(chosen.Contains(At(17)));
    EXPECT_FALSE(chosen.Contains(At(3)));
}

}  // namespace
