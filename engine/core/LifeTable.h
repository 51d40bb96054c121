#pragma once

#include <cstdint>

namespace eng {

// A watch on one Object's life, two integers to copy and one compare to read: expired() from the
// moment the world expires the object or it is deleted, whichever comes first. A default one
// watches nothing and is expired.
class ObjectLife {
  public:
    ObjectLife() = default;
    bool expired() const;

  private:
    friend class LifeTable;
    ObjectLife(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

    std::uint32_t slot_ = 0;  // slot 0 belongs to no object and never holds generation 0
    std::uint32_t generation_ = 0;
};

// The lives of all objects in one dense array of generations, so that a watch reads a word of a
// table the hot paths share rather than a count on a heap block of each object's own. An object
// takes a slot when made and gives it back when deleted; its life is (slot, generation) and lasts
// while the slot holds that generation. Ending it bumps the generation, and the slot's next
// object starts from the bumped one, which no watch of an earlier object holds.
//
// A generation goes up at most once per object that held its slot, so it wraps only after 2^32
// objects through one slot; a watch misreads then only if it was kept all that while, which no
// reference in the game comes near (a new object every frame in one slot takes two years).
//
// Objects are made and deleted on the main thread only (the engine starts no thread of its own
// that touches them), so the table takes no lock. It is never destroyed: objects deleted during
// static destruction at exit still give their slots back into it.
class LifeTable {
  public:
    // A life for a new object, going until Expire or Release.
    static ObjectLife Take();
    // Ends the life now. Ending an ended one does nothing.
    static void Expire(ObjectLife life);
    // Its object is deleted: the life ends if it had not, and the slot goes to a later object.
    static void Release(ObjectLife life);

    static bool IsCurrent(ObjectLife life) { return generations_[life.slot_] == life.generation_; }
    // Starts bringing in the word IsCurrent reads, for a caller that looks at the life a little
    // later (a walk over many watches of cold objects).
    static void Fetch(ObjectLife life) { __builtin_prefetch(&generations_[life.slot_]); }

  private:
    // What the table reads before the first object takes a slot: slot 0 alone.
    static constexpr std::uint32_t kNoObject[1] = {1};
    // The generation of each slot; moves when the table grows, always on the main thread.
    static inline constinit const std::uint32_t* generations_ = kNoObject;
};

inline bool ObjectLife::expired() const {
    return !LifeTable::IsCurrent(*this);
}

}  // namespace eng
