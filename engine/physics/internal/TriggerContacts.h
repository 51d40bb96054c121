#pragma once

#include <cstdint>
#include <vector>

namespace eng {

struct PairLink;
class ContactDispatcher;
class LayerMatrix;
class LayeredBroadPhase;

// The trigger contacts, found without Box2D's world: the pairs of the layered broad phase whose
// fattened boxes overlap, each tested shape against shape. Their begin and end of touching go to
// the dispatcher like Box2D's own contacts do, in the step and in the order that testing every
// pair every step would give them. A pair lives while the fattened boxes overlap and the layers
// meet, the way Box2D keeps a contact.
//
// A test leaves a margin: how far the two shapes may go in all before its verdict could change
// (their gap, or how deep one lies in the other, less the rounding bands). The pair is tested
// again once the shapes' travel since then used it up, or when either changed shape; until
// then its verdict stands. Whether it still exists is looked at only in a step where the
// fattened box or the layer of either changed.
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
        int slot[2];   // where the pair sits in each proxy's list
        double limit;  // the two proxies' travel in all up to which `touching` holds untested
        bool touching;
    };

    // Whether the fattened boxes still overlap and the layers still meet.
    bool StillMeets(const Pair& pair, const LayerMatrix& layers) const;
    // Tests the shapes, with the two proxies' travel so far, and reports a change of touching.
    void Test(Pair& pair, double travel);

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
