#pragma once

#include <vector>

namespace eng {

struct PairLink;
class ContactDispatcher;
class LayerMatrix;
class LayeredBroadPhase;

// The trigger contacts, found without Box2D's world: the pairs of the layered broad phase whose
// fattened boxes overlap, each tested shape against shape every step. Their begin and end of
// touching go to the dispatcher like Box2D's own contacts do. A pair lives while the fattened
// boxes overlap, the way Box2D keeps a contact.
class TriggerContacts {
  public:
    TriggerContacts(LayeredBroadPhase& broadPhase, ContactDispatcher& dispatcher)
        : broadPhase_(broadPhase), dispatcher_(dispatcher) {}

    // Takes the new pairs of what moved, drops those whose boxes parted or whose layers no
    // longer meet, and reports every pair that started or stopped touching.
    void Update(const LayerMatrix& layers);
    // Ends the proxy's pairs, before it goes.
    void EndAll(int proxy);

  private:
    struct Pair {
        int proxy[2];
        int slot[2];  // where the pair sits in each proxy's list
        bool touching;
    };

    bool Exists(int a, int b) const;
    void Add(int a, int b);
    // Ends the pair if it touched and takes it out; the last pair takes its index.
    void Drop(int index);
    std::vector<PairLink>& PairsOf(int proxy);
    const std::vector<PairLink>& PairsOf(int proxy) const;

    LayeredBroadPhase& broadPhase_;
    ContactDispatcher& dispatcher_;
    std::vector<Pair> pairs_;
};

}  // namespace eng
