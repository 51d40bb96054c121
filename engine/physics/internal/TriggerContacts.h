#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ChunkedArray.h"
#include "engine/physics/internal/WorkerPool.h"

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
//
// A crowded step spreads its reading over worker threads: the searches for new pairs, and the
// verdicts of the pairs (stays, goes, starts or stops touching), which read only plain data that
// nothing writes meanwhile. The main thread then takes the new pairs and applies the verdicts in
// the same order as a single thread would, so the reports and the pairs list come out the same.
class TriggerContacts {
  public:
    // When a step's reading is spread over worker threads: how many, and the least work worth
    // waking them for. A step with fewer pairs runs on the main thread alone, and no thread
    // starts before a step has that many.
    struct Parallelism {
        int workers = WorkerPool::DefaultWorkers();
        std::size_t minPairs = 8192;  // pairs to judge
        std::size_t minMoved = 128;   // proxies to search new pairs for, in a step with minPairs
    };

    TriggerContacts(LayeredBroadPhase& broadPhase, ContactDispatcher& dispatcher)
        : broadPhase_(broadPhase), dispatcher_(dispatcher), pool_(parallelism_.workers) {}

    // Joins the threads running; the next step that needs them starts the new count.
    void SetParallelism(const Parallelism& parallelism);
    const WorkerPool& pool() const { return pool_; }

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

    // What a step's check makes of a pair. Worked out from the pair's own fields and its
    // proxies' bounds, motion and shapes, and writing only the tested pair's limit, so the pairs
    // of a step may be judged on several threads at once.
    enum class Verdict : std::uint8_t {
        Stays,   // untested, or tested with no change of touching
        Goes,    // the fattened boxes parted, or the layers no longer meet
        Flips,   // tested, and touching changed
        Unsure,  // tested within a hair of touching: Box2D's own test settles it, on the main thread
    };
    Verdict Judge(Pair& pair, std::uint32_t step, const LayerMatrix& layers) const;
    // verdicts_ for every pair, on the pool's threads when there are enough pairs.
    void JudgeAll(const LayerMatrix& layers);
    // Whether the fattened boxes still overlap and the layers still meet.
    bool StillMeets(const Pair& pair, const LayerMatrix& layers) const;
    // Tests the shapes, with the two proxies' travel so far, and sets the pair's new limit: the
    // touching found, or none where Box2D's test must settle it.
    std::optional<bool> Test(Pair& pair, double travel) const;
    // Reports the start or stop of touching that a Flips or Unsure verdict finds.
    void Report(Pair& pair, Verdict verdict);

    // The first pair at `from` or after it whose verdict is not Stays; pairs_.size() when none
    // is. The apply loop goes from one to the next: only a few percent of a crowd's pairs need
    // work in a step.
    std::size_t NextDue(std::size_t from) const;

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
    // Grown by chunks, so a crowd's growth never copies the store and touches a new block's pages in
    // one step.
    static constexpr unsigned kPairChunkBits = 12;
    ChunkedArray<Pair, kPairChunkBits> pairs_;
    std::vector<Verdict> verdicts_;             // by pair, within Update
    std::vector<Partners> partners_;            // by proxy
    std::uint64_t search_ = 0;                  // counts the searches for new pairs
    std::vector<std::uint32_t> endingTouches_;  // EndAll's batch of ends, kept for its room
    Parallelism parallelism_;
    WorkerPool pool_;  // after parallelism_, which sizes it
};

}  // namespace eng
