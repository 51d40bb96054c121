#include "engine/physics/internal/TriggerContacts.h"

#include <utility>

#include "engine/physics/internal/ContactDispatcher.h"
#include "engine/physics/internal/LayeredBroadPhase.h"
#include "engine/physics/internal/ShapeOverlap.h"

namespace eng {

std::vector<PairLink>& TriggerContacts::PairsOf(int proxy) {
    return broadPhase_[proxy].pairs;
}

const std::vector<PairLink>& TriggerContacts::PairsOf(int proxy) const {
    return broadPhase_[proxy].pairs;
}

void TriggerContacts::Update(const LayerMatrix& layers) {
    broadPhase_.ForEachNewPair(layers, [this](int a, int b) {
        const Rigidbody2D* body = broadPhase_[a].body;
        if (body && body == broadPhase_[b].body) return;  // parts of one body
        if (!Exists(a, b)) Add(a, b);
    });
    // Most pairs read only the pairs list and the two proxies' motion; the proxies themselves
    // only where something changed.
    std::uint32_t step = broadPhase_.step();
    for (std::size_t i = 0; i < pairs_.size();) {
        Pair& pair = pairs_[i];
        const ProxyMotion& a = broadPhase_.MotionOf(pair.proxy[0]);
        const ProxyMotion& b = broadPhase_.MotionOf(pair.proxy[1]);
        // Without a mark neither the fattened boxes nor the layers changed: the pair stays.
        if ((a.regroupedAt == step || b.regroupedAt == step) && !StillMeets(pair, layers)) {
            Drop(static_cast<int>(i));  // the last pair comes here: look at this index again
            continue;
        }
        double travel = a.travel + b.travel;
        if (travel >= pair.limit || a.reshapedAt == step || b.reshapedAt == step) Test(pair, travel);
        ++i;
    }
    broadPhase_.EndStep();
}

bool TriggerContacts::StillMeets(const Pair& pair, const LayerMatrix& layers) const {
    const ShapeProxy& a = broadPhase_[pair.proxy[0]];
    const ShapeProxy& b = broadPhase_[pair.proxy[1]];
    // The layers are checked here, once all of them are synced: two objects that trade layers in
    // one frame keep a contact that both layer pairs allow.
    return LayeredBroadPhase::FatOverlap(a, b) && LayeredBroadPhase::Meets(a.kind, b.kind, layers);
}

void TriggerContacts::Test(Pair& pair, double travel) {
    const ShapeProxy& a = broadPhase_[pair.proxy[0]];
    const ShapeProxy& b = broadPhase_[pair.proxy[1]];
    // Most pairs are settled by the boxes in the proxies' first cache line; only the rest read
    // their shapes.
    float margin = 0;
    BoxVerdict verdict = JudgeByBoxes(a.aabb, a.circle, b.aabb, b.circle, &margin);
    bool touching = verdict == BoxVerdict::Unknown
                        ? ShapesOverlap(a.shape(), a.transform, b.shape(), b.transform, &margin)
                        : verdict == BoxVerdict::Touching;
    // The verdict holds while the travel stays below the limit: with no margin, the pair is
    // tested every step.
    pair.limit = travel + margin;
    if (touching == pair.touching) return;
    pair.touching = touching;
    if (touching) {
        dispatcher_.BeginTrigger(*a.collider, *b.collider);
    } else {
        dispatcher_.EndTrigger(*a.collider, *b.collider);
    }
}

bool TriggerContacts::Exists(int a, int b) const {
    // A monster in a crowd has a pair or two, the hero it crowds hundreds: search the short list.
    if (PairsOf(a).size() > PairsOf(b).size()) std::swap(a, b);
    for (const PairLink& link : PairsOf(a)) {
        if (link.partner == b) return true;
    }
    return false;
}

void TriggerContacts::Add(int a, int b) {
    int index = static_cast<int>(pairs_.size());
    std::vector<PairLink>& ofA = PairsOf(a);
    std::vector<PairLink>& ofB = PairsOf(b);
    // A limit of no travel: tested in this step.
    pairs_.push_back({{a, b}, {static_cast<int>(ofA.size()), static_cast<int>(ofB.size())}, 0.0, false});
    ofA.push_back({index, b});
    ofB.push_back({index, a});
}

void TriggerContacts::Drop(int index) {
    Pair pair = pairs_[static_cast<std::size_t>(index)];
    if (pair.touching) {
        dispatcher_.EndTrigger(*broadPhase_[pair.proxy[0]].collider, *broadPhase_[pair.proxy[1]].collider);
    }
    for (int side = 0; side < 2; ++side) {
        std::vector<PairLink>& list = PairsOf(pair.proxy[side]);
        PairLink moved = list.back();
        list[static_cast<std::size_t>(pair.slot[side])] = moved;
        list.pop_back();
        Pair& other = pairs_[static_cast<std::size_t>(moved.pair)];
        other.slot[other.proxy[0] == pair.proxy[side] ? 0 : 1] = pair.slot[side];
    }
    auto last = static_cast<int>(pairs_.size()) - 1;
    if (index != last) {
        Pair& filler = pairs_[static_cast<std::size_t>(index)] = pairs_.back();
        for (int side = 0; side < 2; ++side)
            PairsOf(filler.proxy[side])[static_cast<std::size_t>(filler.slot[side])].pair = index;
    }
    pairs_.pop_back();
}

void TriggerContacts::EndAll(int proxy) {
    while (!PairsOf(proxy).empty())
        Drop(PairsOf(proxy).back().pair);
}

}  // namespace eng
