#include "engine/physics/internal/TriggerContacts.h"

#include <algorithm>
#include <cstring>

#include "engine/physics/internal/ContactDispatcher.h"
#include "engine/physics/internal/LayeredBroadPhase.h"
#include "engine/physics/internal/ShapeOverlap.h"

namespace eng {

namespace {

// Verdicts cost little but where a pair is tested: chunks of a few microseconds' work even
// that out.
constexpr std::size_t kPairsPerChunk = 512;
constexpr std::size_t kJudgeChunksPerThread = 4;
// How many links ahead a pass over a proxy's list asks for each memory it will touch: the work
// of the links in between covers the wait, and the lines are still there when their turn comes.
constexpr std::size_t kFetchStage = 4;

}  // namespace

void TriggerContacts::SetParallelism(const Parallelism& parallelism) {
    parallelism_ = parallelism;
    pool_.SetWorkers(parallelism.workers);
}

void TriggerContacts::Update(const LayerMatrix& layers) {
    if (partners_.size() < broadPhase_.size()) partners_.resize(broadPhase_.size());
    int searching = -1;
    // A step has about the pairs the last one left: a crowd's verdicts are spread again.
    bool crowded = pool_.workers() > 0 && pairs_.size() >= parallelism_.minPairs;
    // Only in a crowd: among few pairs a search costs less than handing it out. Spread, it
    // costs no more than on the main thread alone, and the threads it wakes are up for the
    // verdicts instead of spinning beside it.
    bool spreadSearch = crowded && broadPhase_.movedCount() >= parallelism_.minMoved;
    // Up by the time the verdicts come, when the search does not wake them first.
    if (crowded && !spreadSearch) pool_.WakeAhead();
    broadPhase_.ForEachNewPair(
        layers,
        [&](int a, int b) {
            // The pairs of one moved proxy come together: its partners are marked once for them all.
            if (a != searching) {
                searching = a;
                MarkPartners(a);
            }
            if (partners_[static_cast<std::size_t>(b)].markedIn == search_) return;  // paired already
            const Rigidbody2D* body = broadPhase_[a].body;
            if (body && body == broadPhase_[b].body) return;  // parts of one body
            Add(a, b);
            // A slot freed and taken again in one step is searched twice in a row, with no new marks.
            partners_[static_cast<std::size_t>(b)].markedIn = search_;
        },
        spreadSearch ? &pool_ : nullptr);
    JudgeAll(layers);
    pool_.Rest();  // the step's last job
    // Applied in the pairs' order, as judging one pair after another would: a drop moves the last
    // pair into the hole, and its verdict with it, and that index is looked at again.
    for (std::size_t i = NextDue(0); i < pairs_.size();) {
        Verdict verdict = verdicts_[i];
        if (verdict == Verdict::Goes) {
            verdicts_[i] = verdicts_[pairs_.size() - 1];
            Drop(static_cast<int>(i));
            continue;
        }
        if (verdict != Verdict::Stays) Report(pairs_[i], verdict);
        i = NextDue(i + 1);
    }
    broadPhase_.EndStep();
}

void TriggerContacts::JudgeAll(const LayerMatrix& layers) {
    verdicts_.resize(pairs_.size());
    std::uint32_t step = broadPhase_.step();
    // Small chunks taken as the threads come, so the last one to finish is never far behind;
    // and a few for each thread however few the pairs.
    std::size_t threads = static_cast<std::size_t>(pool_.workers() + 1);
    std::size_t chunks = pairs_.size() >= parallelism_.minPairs
                             ? std::max(kJudgeChunksPerThread * threads, pairs_.size() / kPairsPerChunk)
                             : 1;
    pool_.Run(pairs_.size(), chunks, [&](std::size_t, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            verdicts_[i] = Judge(pairs_[i], step, layers);
    });
}

TriggerContacts::Verdict TriggerContacts::Judge(Pair& pair, std::uint32_t step,
                                                const LayerMatrix& layers) const {
    // Most pairs read only the pairs list and the two proxies' motion; the proxies themselves
    // only where something changed.
    const ProxyMotion& a = broadPhase_.MotionOf(pair.proxy[0]);
    const ProxyMotion& b = broadPhase_.MotionOf(pair.proxy[1]);
    // Without a mark neither the fattened boxes nor the layers changed: the pair stays.
    if ((a.regroupedAt == step || b.regroupedAt == step) && !StillMeets(pair, layers)) return Verdict::Goes;
    double travel = a.travel + b.travel;
    bool due = travel >= pair.limit || a.reshapedAt == step || b.reshapedAt == step;
    if (!due) return Verdict::Stays;
    std::optional<bool> touching = Test(pair, travel);
    if (!touching) return Verdict::Unsure;
    return *touching == pair.touching ? Verdict::Stays : Verdict::Flips;
}

bool TriggerContacts::StillMeets(const Pair& pair, const LayerMatrix& layers) const {
    const ProxyBounds& a = broadPhase_.BoundsOf(pair.proxy[0]);
    const ProxyBounds& b = broadPhase_.BoundsOf(pair.proxy[1]);
    // The layers are checked here, once all of them are synced: two objects that trade layers in
    // one frame keep a contact that both layer pairs allow.
    return LayeredBroadPhase::FatOverlap(a, b) && LayeredBroadPhase::Meets(a.kind, b.kind, layers);
}

std::optional<bool> TriggerContacts::Test(Pair& pair, double travel) const {
    // Most pairs are settled by the boxes, read from the small array of bounds; only the rest
    // read their shapes, and only a change of touching the colliders.
    const ProxyBounds& boundsA = broadPhase_.BoundsOf(pair.proxy[0]);
    const ProxyBounds& boundsB = broadPhase_.BoundsOf(pair.proxy[1]);
    float margin = 0;
    BoxVerdict verdict = JudgeByBoxes(boundsA.aabb, boundsA.shape, boundsB.aabb, boundsB.shape, &margin);
    std::optional<bool> touching = verdict == BoxVerdict::Touching;
    if (verdict == BoxVerdict::Unknown) {
        const ShapeProxy& a = broadPhase_[pair.proxy[0]];
        const ShapeProxy& b = broadPhase_[pair.proxy[1]];
        touching = MeasureOverlap(a.shape(), a.transform, b.shape(), b.transform, &margin);
    }
    // The verdict holds while the travel stays below the limit: with no margin, the pair is
    // tested every step.
    pair.limit = travel + margin;
    return touching;
}

void TriggerContacts::Report(Pair& pair, Verdict verdict) {
    const ShapeProxy& a = broadPhase_[pair.proxy[0]];
    const ShapeProxy& b = broadPhase_[pair.proxy[1]];
    // An unsure pair was measured already and found within a hair of touching: Box2D's test alone
    // settles it, as in ShapesOverlap.
    bool touching = verdict == Verdict::Flips
                        ? !pair.touching
                        : b2TestOverlap(&a.shape(), 0, &b.shape(), 0, a.transform, b.transform);
    if (touching == pair.touching) return;
    pair.touching = touching;
    if (touching) {
        pair.touch = dispatcher_.BeginTrigger(*a.collider, *b.collider);
    } else {
        dispatcher_.EndTrigger(pair.touch);
    }
}

std::size_t TriggerContacts::NextDue(std::size_t from) const {
    // Nearly all pairs stay, and Stays is zero: a word of zeros passes eight of them at once.
    static_assert(static_cast<int>(Verdict::Stays) == 0);
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    std::size_t i = from;
    while (i < pairs_.size()) {
        if (i % kWord == 0 && i + kWord <= pairs_.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, &verdicts_[i], kWord);
            if (word == 0) {
                i += kWord;
                continue;
            }
        }
        if (verdicts_[i] != Verdict::Stays) return i;
        ++i;
    }
    return pairs_.size();
}

void TriggerContacts::MarkPartners(int proxy) {
    ++search_;
    for (const PairLink& link : PairsOf(proxy))
        partners_[static_cast<std::size_t>(link.partner())].markedIn = search_;
}

void TriggerContacts::Add(int a, int b) {
    int index = static_cast<int>(pairs_.size());
    std::vector<PairLink>& ofA = PairsOf(a);
    std::vector<PairLink>& ofB = PairsOf(b);
    // A limit of no travel: tested in this step.
    pairs_.push_back({{a, b}, {static_cast<int>(ofA.size()), static_cast<int>(ofB.size())}, 0.0, false});
    ofA.push_back(PairLink::Of(index, b, 0));
    ofB.push_back(PairLink::Of(index, a, 1));
}

void TriggerContacts::Drop(int index) {
    EndTouching(pairs_[static_cast<std::size_t>(index)]);
    Unlink(index, 0);
    Unlink(index, 1);
    FillHole(index, -1);
}

void TriggerContacts::EndAll(int proxy) {
    if (static_cast<std::size_t>(proxy) >= partners_.size()) return;  // placed since the last step: no pairs
    std::vector<PairLink>& own = PairsOf(proxy);
    // The whole list is known up front, so each pass asks for the memory of the links a few
    // turns ahead: the misses of a crowd's pairs, partner lists and touches overlap instead of
    // coming one after another.
    EndTouchesOf(own);
    UnlinkPartnersOf(own);
    FillHolesOf(own, proxy);
}

void TriggerContacts::EndTouchesOf(const std::vector<PairLink>& own) {
    // As one drop after another would report them, from the back of its list: handlers run in
    // the order of the reports.
    endingTouches_.clear();
    for (std::size_t i = own.size(); i-- > 0;) {
        if (i >= 2 * kFetchStage)
            __builtin_prefetch(&pairs_[static_cast<std::size_t>(own[i - 2 * kFetchStage].pair)]);
        const Pair& pair = pairs_[static_cast<std::size_t>(own[i].pair)];
        if (pair.touching) endingTouches_.push_back(pair.touch);
    }
    dispatcher_.EndTriggers(endingTouches_);
}

void TriggerContacts::UnlinkPartnersOf(const std::vector<PairLink>& own) {
    // Each partner has one pair with the proxy, so the partners' lists come out the same in any
    // order, and none changes before its turn: what is fetched ahead is what the turn reads.
    // Each fetch needs what the one a stage before brought: the partner's list, its links, the
    // pair of the link that moves.
    std::size_t count = own.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 3 * kFetchStage < count)
            __builtin_prefetch(&partners_[static_cast<std::size_t>(own[i + 3 * kFetchStage].partner())]);
        if (i + 2 * kFetchStage < count) FetchPartnerSlot(own[i + 2 * kFetchStage]);
        if (i + kFetchStage < count) {
            const PairLink& moving = PairsOf(own[i + kFetchStage].partner()).back();
            __builtin_prefetch(&pairs_[static_cast<std::size_t>(moving.pair)], 1);
        }
        Unlink(own[i].pair, 1 - own[i].side());
    }
}

void TriggerContacts::FillHolesOf(std::vector<PairLink>& own, int proxy) {
    // The holes are filled in the order of the drops, each by the last pair, so the pairs list
    // and with it the order of later reports come out as after the drops. The pair that fills a
    // hole a few drops from now is the one that many places from the end, unless a hole that far
    // back is filled first (then the fetch was for nothing).
    while (!own.empty()) {
        std::size_t last = pairs_.size() - 1;
        if (own.size() > 2 * kFetchStage) FetchListsOf(pairs_[last - 2 * kFetchStage]);
        if (own.size() > kFetchStage) FetchLinksOf(pairs_[last - kFetchStage], proxy);
        int index = own.back().pair;
        own.pop_back();
        FillHole(index, proxy);
    }
}

void TriggerContacts::FetchListsOf(const Pair& pair) {
    for (int proxy : pair.proxy)
        __builtin_prefetch(&partners_[static_cast<std::size_t>(proxy)]);
}

void TriggerContacts::FetchPartnerSlot(const PairLink& link) {
    const Pair& pair = pairs_[static_cast<std::size_t>(link.pair)];
    int side = 1 - link.side();
    const std::vector<PairLink>& list = PairsOf(link.partner());
    __builtin_prefetch(&list[static_cast<std::size_t>(pair.slot[side])], 1);
    __builtin_prefetch(&list.back());  // the link that moves into the slot
}

void TriggerContacts::FetchLinksOf(const Pair& pair, int ending) {
    for (int side = 0; side < 2; ++side) {
        // As in FillHole: a partner of the ending proxy no longer lists the pair.
        if (pair.proxy[1 - side] == ending) continue;
        const std::vector<PairLink>& list = PairsOf(pair.proxy[side]);
        auto slot = static_cast<std::size_t>(pair.slot[side]);
        if (slot < list.size()) __builtin_prefetch(&list[slot], 1);
    }
}

void TriggerContacts::EndTouching(const Pair& pair) {
    if (pair.touching) dispatcher_.EndTrigger(pair.touch);
}

void TriggerContacts::Unlink(int index, int side) {
    const Pair& pair = pairs_[static_cast<std::size_t>(index)];
    std::vector<PairLink>& list = PairsOf(pair.proxy[side]);
    PairLink moved = list.back();
    list[static_cast<std::size_t>(pair.slot[side])] = moved;
    list.pop_back();
    // Also when the moved link is the pair's own: it then writes the slot it has.
    pairs_[static_cast<std::size_t>(moved.pair)].slot[moved.side()] = pair.slot[side];
}

void TriggerContacts::FillHole(int index, int ending) {
    auto last = static_cast<int>(pairs_.size()) - 1;
    if (index != last) {
        Pair& filler = pairs_[static_cast<std::size_t>(index)] = pairs_.back();
        for (int side = 0; side < 2; ++side) {
            // A pair of the proxy whose pairs all go is by now listed on that proxy's side alone.
            if (filler.proxy[1 - side] == ending) continue;
            PairsOf(filler.proxy[side])[static_cast<std::size_t>(filler.slot[side])].pair = index;
        }
    }
    pairs_.pop_back();
}

}  // namespace eng
