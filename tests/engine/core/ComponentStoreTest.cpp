#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine/core/ComponentStore.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"

using eng::ComponentStore;

namespace {

std::uintptr_t Address(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

// The chunked store is what release builds use; the sanitizer build hands out separate
// allocations by default, so these cases ask for chunks explicitly.
TEST(ComponentStore, BlocksOfOneClassLieSideBySideAndAreReused) {
    ComponentStore store(ComponentStore::kHeader + 40, ComponentStore::Blocks::InChunks);
    std::vector<void*> blocks;
    for (int i = 0; i < 5; ++i)
        blocks.push_back(store.Allocate());
    for (std::size_t i = 1; i < blocks.size(); ++i)
        EXPECT_EQ(Address(blocks[i]) - Address(blocks[i - 1]), 64u) << "block " << i;
    for (void* b : blocks)
        EXPECT_EQ(Address(b) % alignof(std::max_align_t), 0u);

    store.Release(blocks[1]);
    store.Release(blocks[3]);
    EXPECT_EQ(store.Allocate(), blocks[3]) << "the last released block comes back first";
    EXPECT_EQ(store.Allocate(), blocks[1]);
    EXPECT_EQ(Address(store.Allocate()) - Address(blocks[4]), 64u) << "then the chunk goes on";
}

TEST(ComponentStore, AFullChunkIsFollowedByANewOneWithoutOverlap) {
    ComponentStore store(ComponentStore::kHeader + 1000, ComponentStore::Blocks::InChunks);
    std::set<std::uintptr_t> starts;
    for (int i = 0; i < 200; ++i)  // about three chunks' worth
        starts.insert(Address(store.Allocate()));
    ASSERT_EQ(starts.size(), 200u);
    for (auto it = std::next(starts.begin()); it != starts.end(); ++it)
        EXPECT_GE(*it - *std::prev(it), 1024u) << "blocks must not overlap";
}

// Blocks asked to start a cache line do so in every chunk, the first one's included, and never
// overlap (the writes reach every byte of every block, for the sanitizers to see a block run past
// its chunk).
TEST(ComponentStore, AlignedBlocksStartOnTheBoundaryInEveryChunk) {
    constexpr std::size_t kBlock = 152, kAlignment = 64, kStep = 192;
    ComponentStore store(kBlock, ComponentStore::Blocks::InChunks, kAlignment);
    std::set<std::uintptr_t> starts;
    const std::size_t count = 3 * 64 * 1024 / kStep + 10;  // into a fourth chunk
    for (std::size_t i = 0; i < count; ++i) {
        void* block = store.Allocate();
        std::memset(block, 0xab, kBlock);
        EXPECT_EQ(Address(block) % kAlignment, 0u) << "block " << i;
        starts.insert(Address(block));
    }
    ASSERT_EQ(starts.size(), count);
    for (auto it = std::next(starts.begin()); it != starts.end(); ++it)
        EXPECT_GE(*it - *std::prev(it), kStep) << "blocks must not overlap";
}

struct Small : eng::Component {
    int value = 7;
};
struct Throwing : eng::Component {
    Throwing() { throw std::runtime_error("no"); }
};

TEST(ComponentStore, ComponentsFromTheStoreAndFromThePlainHeapBothDelete) {
    eng::testing::TestApp app;
    eng::GameObject* object = eng::GameObject::Create("Holder");
    Small* added = object->AddComponent<Small>();
    EXPECT_EQ(added->value, 7);
    auto plain = std::make_unique<Small>();  // not through the store: a heap block
    EXPECT_EQ(plain->value, 7);
    plain.reset();
    EXPECT_THROW(eng::MakeComponent<Throwing>(), std::runtime_error);  // its block goes back
    eng::Destroy(object);
    app.StepFrames(1);
}

}  // namespace
