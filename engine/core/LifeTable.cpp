#include "engine/core/LifeTable.h"

#include <vector>

namespace eng {

namespace {

struct Slots {
    // Slot 0 as kNoObject has it: the default ObjectLife watches it and is never current.
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;  // reused last-freed first, whose word is likely still cached
};

Slots& TheSlots() {
    // Made on first use and never deleted, so it outlives every object, even static ones.
    static Slots* slots = new Slots;
    return *slots;
}

}  // namespace

ObjectLife LifeTable::Take() {
    Slots& slots = TheSlots();
    if (!slots.free.empty()) {
        const std::uint32_t slot = slots.free.back();
        slots.free.pop_back();
        return ObjectLife(slot, slots.generations[slot]);
    }
    slots.generations.push_back(0);
    generations_ = slots.generations.data();  // may have moved
    return ObjectLife(static_cast<std::uint32_t>(slots.generations.size() - 1), 0);
}

void LifeTable::Expire(ObjectLife life) {
    std::uint32_t& generation = TheSlots().generations[life.slot_];
    if (generation == life.generation_) ++generation;
}

void LifeTable::Release(ObjectLife life) {
    Expire(life);
    TheSlots().free.push_back(life.slot_);
}

}  // namespace eng
