#pragma once

#include <algorithm>
#include <functional>
#include <vector>

class Monster;

// The monsters a volley has chosen as targets, in the order chosen (an elite or a boss as often as
// it was chosen). Whether one was chosen is a binary search, not a walk of the list: in a pile of
// monsters around the character every shot passes over the many chosen already. The sorted copy
// is one small block, so the search stays in the cache where a node per monster would not.
class ChosenTargets {
  public:
    // Walked in the order chosen (what a failed comparison prints).
    using const_iterator = std::vector<const Monster*>::const_iterator;

    bool Contains(const Monster* monster) const {
        return std::binary_search(byAddress_.begin(), byAddress_.end(), monster, std::less<>());
    }
    void push_back(const Monster* monster) {
        order_.push_back(monster);
        const auto at = std::lower_bound(byAddress_.begin(), byAddress_.end(), monster, std::less<>());
        if (at == byAddress_.end() || *at != monster) byAddress_.insert(at, monster);
    }
    void clear() {
        order_.clear();
        byAddress_.clear();
    }
    bool empty() const { return order_.empty(); }
    const_iterator begin() const { return order_.begin(); }
    const_iterator end() const { return order_.end(); }

    friend bool operator==(const ChosenTargets& targets, const std::vector<const Monster*>& order) {
        return targets.order_ == order;
    }

  private:
    std::vector<const Monster*> order_;
    std::vector<const Monster*> byAddress_;  // each chosen monster once, in std::less order
};
