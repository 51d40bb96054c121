#pragma once

#include <cstdint>
#include <vector>

namespace eng {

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
    // One of a proxy's pairs: the partner sits beside the pair's index, and the side the list's
    // own proxy takes in the pair, so moving a link writes its pair's slot without reading the
    // pair first. Plain words, no bit fields: a link is written with whole stores, never read
    // from the list's cold memory before its first write.
    struct PairLink {
        int pair;
        int partnerAndSide;  // the partner's id times two, plus the side

        static PairLink Of(int pair, int partner, int side) { return {pair, partner * 2 + side}; }
        int partner() const { return partnerAndSide >> 1; }
        int side() const { return partnerAndSide & 1; }
    };
    // A proxy's pairs, kept apart from the proxies: a drop and the search for new pairs read
    // this small array, not the proxies.
    struct Partners {
        std::vector<PairLink> links;
        std::uint64_t markedIn = 0;  // the search for new pairs that found it paired already
    };

    struct Pair {
        int proxy[2];
        int slot[2];   // where the pair sits in each proxy's list
        double limit;  // the two proxies' travel in all up to which `touching` holds untested
        bool touching;
        std::uint32_t touch = 0;  // the dispatcher's id of the touch while `touching`: ends need no look-up
    };

    // Whether the fattened boxes still overlap and the layers still meet.
    bool StillMeets(const Pair& pair, const LayerMatrix& layers) const;
    // Tests the shapes, with the two proxies' travel so far, and reports a change of touching.
    void Test(Pair& pair, double travel);

    // Marks the proxy's partners for the search of its new pairs.
    void MarkPartners(int proxy);
    void Add(int a, int b);
    // Ends the pair if it touched and takes it out; the last pair takes its index.
    void Drop(int index);
    void EndTouching(const Pair& pair);
    // Ends the touching pairs of a proxy's list, from its back, as one batch.
    void EndTouchesOf(const std::vector<PairLink>& own);
    // Takes the pairs out of the partners' lists, then fills the holes the pairs leave.
    void UnlinkPartnersOf(const std::vector<PairLink>& own);
    void FillHolesOf(std::vector<PairLink>& own, int proxy);
    // Asks for the list headers of the pair's proxies.
    void FetchListsOf(const Pair& pair);
    // Asks for the partner's link of the pair and the partner's last link, which Unlink moves.
    void FetchPartnerSlot(const PairLink& link);
    // Asks for the links that FillHole rewrites when the pair moves.
    void FetchLinksOf(const Pair& pair, int ending);
    // Takes the pair out of the list of its proxy on `side`; the last link there takes its slot.
    void Unlink(int index, int side);
    // The last pair moves into the emptied index. `ending`: a proxy whose pairs are all going,
    // unlinked from their partners already (-1: none).
    void FillHole(int index, int ending);
    std::vector<PairLink>& PairsOf(int proxy) { return partners_[static_cast<std::size_t>(proxy)].links; }

    LayeredBroadPhase& broadPhase_;
    ContactDispatcher& dispatcher_;
    std::vector<Pair> pairs_;
    std::vector<Partners> partners_;            // by proxy
    std::uint64_t search_ = 0;                  // counts the searches for new pairs
    std::vector<std::uint32_t> endingTouches_;  // EndAll's batch of ends, kept for its room
};

}  // namespace eng
