#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/physics/internal/PairMap.h"

namespace {

std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
    return (std::uint64_t{a} << 32) | b;
}

// Pairs coming and going by the thousand, as contacts do, through growth and through erases in
// the middle of runs and across the table's end: what is there is found with its value, what
// went is not.
TEST(PairMap, KeepsWhatComesAndForgetsWhatGoesAsAMapWould) {
    struct Case {
        std::string label;
        std::uint32_t first, colliders;  // pairs of each with its next ten
    };
    std::vector<Case> cases = {{"many pairs: the table grows and its load falls again", 1, 30}};
    // Thirty pairs at most keep the first table, half full, and some groups have runs across its end.
    for (std::uint32_t group = 0; group < 16; ++group) {
        cases.push_back({"a few pairs, group " + std::to_string(group), 1 + 3 * group, 3});
    }
    for (const Case& c : cases) {
        std::mt19937 random(7);
        std::vector<std::uint64_t> keys;
        for (std::uint32_t a = c.first; a < c.first + c.colliders; ++a) {
            for (std::uint32_t b = a + 1; b <= a + 10; ++b)
                keys.push_back(KeyOf(a, b));
        }
        eng::PairMap<int> map;
        std::unordered_map<std::uint64_t, int> model;
        std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
        for (int step = 0; step < 20000; ++step) {
            std::uint64_t key = keys[pick(random)];
            // Mostly growing early on, mostly shrinking later, so the table fills and empties.
            bool insert = (random() % 100) < (step < 10000 ? 70u : 30u);
            if (insert) {
                map.Insert(key) = step;
                model[key] = step;
            } else {
                map.Erase(key);
                model.erase(key);
            }
            ASSERT_EQ(map.size(), model.size()) << c.label << ", step " << step;
            for (std::uint64_t k : keys) {
                auto it = model.find(k);
                int* found = map.Find(k);
                ASSERT_EQ(found != nullptr, it != model.end())
                    << c.label << ", step " << step << ", key " << k;
                if (found) {
                    ASSERT_EQ(*found, it->second) << c.label << ", step " << step << ", key " << k;
                }
            }
        }
    }
}

TEST(PairMap, InsertingAKeyThatIsThereKeepsItsValue) {
    eng::PairMap<int> map;
    EXPECT_EQ(map.Find(KeyOf(1, 2)), nullptr);
    map.Insert(KeyOf(1, 2)) = 5;
    EXPECT_EQ(map.Insert(KeyOf(1, 2)), 5);
    map.Erase(KeyOf(1, 2));
    EXPECT_EQ(map.Insert(KeyOf(1, 2)), 0);  // made anew after the erase
    map.Erase(KeyOf(3, 4));                 // not there: nothing happens
    EXPECT_EQ(map.size(), 1u);
}

}  // namespace
