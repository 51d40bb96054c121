#include <benchmark/benchmark.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestApp.h"

namespace {

// One frame of a crowded battle's models: 2,000 walking skeletons, each changing frame now and
// then, through the whole frame loop.
void BM_Frame2000Skeletons(benchmark::State& state) {
    eng::testing::TestApp app(NS_BUILD_ASSETS);
    auto data = eng::Resources::Load<eng::SkeletonData>("Skeletons/Monsters/Slime");
    if (!data) {
        state.SkipWithError("Skeletons/Monsters/Slime is missing from the build's assets");
        return;
    }
    for (int i = 0; i < 2000; ++i) {
        eng::GameObject* model = eng::GameObject::Create("Model");
        eng::GameObject::Create("Body", &model->transform())->AddComponent<eng::SpriteRenderer>();
        auto* skeleton = model->AddComponent<eng::SkeletonAnimation>();
        skeleton->SetSkeletonData(data);
        skeleton->SetAnimation("walk_r", true);
        skeleton->SetTrackTime(static_cast<float>(i % 40) * 0.01f);  // not all in step
    }
    app.StepFrames(1);
    for (auto _ : state)
        app.StepFrames(1);
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Frame2000Skeletons)->Unit(benchmark::kMicrosecond);

}  // namespace
