// UI costs per frame: laying out and hit-testing a screen of 500 widgets, moving 200 tweens, and
// recording the draw of 30,000 floating labels under one root.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/Device.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace {

constexpr int kPanels = 50;
constexpr int kWidgetsPerPanel = 9;  // 50 panels + 450 widgets = 500

// A screen of stretched panels in a column, each with a row of anchored image widgets.
struct Screen {
    // The member initialiser runs before the constructor body, so the application exists by the
    // time the body creates its objects. It has to live as long as the screen is used; root is a
    // plain pointer that owns nothing.
    std::unique_ptr<eng::Application> app = eng::CreateApplication(eng::RuntimeOptions{});
    eng::RectTransform* root = nullptr;

    Screen() {
        eng::Device::SetScreenSize(720, 1280);
        eng::GameObject* canvas = eng::GameObject::Create("Canvas", nullptr, eng::TransformKind::Rect);
        canvas->AddComponent<eng::Canvas>();
        eng::GameObject* screen =
            eng::GameObject::Create("Screen", &canvas->transform(), eng::TransformKind::Rect);
        root = eng::AsRect(screen->transform());
        root->Stretch();
        for (int p = 0; p < kPanels; ++p) {
            auto* panel = eng::GameObject::Create("Panel" + std::to_string(p), &screen->transform(),
                                                  eng::TransformKind::Rect);
            auto* pr = eng::AsRect(panel->transform());
            // Panel p takes the p-th fiftieth of the height, counted from the top: panel 0 has
            // anchors from 0.98 to 1, panel 49 from 0 to 0.02.
            float top = 1 - static_cast<float>(p) / kPanels;
            pr->SetAnchors({0, top - 1.0f / kPanels}, {1, top});
            pr->SetSizeDelta({-10, -2});
            panel->AddComponent<eng::Image>();
            for (int w = 0; w < kWidgetsPerPanel; ++w) {
                auto* widget = eng::GameObject::Create("W", &panel->transform(), eng::TransformKind::Rect);
                auto* wr = eng::AsRect(widget->transform());
                // Centres the widgets in nine equal columns: w = 0 gives 0.056, w = 4 gives 0.5
                // and w = 8 gives 0.944.
                float x = (static_cast<float>(w) + 0.5f) / kWidgetsPerPanel;
                wr->SetAnchors({x, 0.5f}, {x, 0.5f});
                wr->SetSizeDelta({60, 20});
                widget->AddComponent<eng::Image>();
            }
        }
        // One frame of zero length runs here, so that the work of a first frame falls outside the
        // timed loops.
        app->Frame(0);
    }
};

// Resizing the screen lays every panel and widget out again.
void BM_LayoutScreenOf500Widgets(benchmark::State& state) {
    // The library may call a benchmark function several times while it looks for an iteration
    // count; each call builds its own screen before timing starts.
    Screen screen;
    float delta = -1;
    for (auto _ : state) {
        // Flips between 1 and -1, so that each iteration gives the root another size than the one
        // before. Setting the same value again would not be sure to cause a new layout.
        delta = -delta;
        screen.root->SetSizeDelta({delta, delta});
        benchmark::DoNotOptimize(screen.root->size());
    }
    state.SetItemsProcessed(state.iterations() * kPanels * (kWidgetsPerPanel + 1));
}

// The top raycast target under a point, across the screen.
void BM_HitTestScreenOf500Widgets(benchmark::State& state) {
    Screen screen;
    eng::EventSystem* events = eng::EventSystem::Current();
    std::vector<eng::Vec2> points;
    // The points are worked out before the loop to keep this arithmetic out of the timing. The
    // remainders keep them within 720 by 1280 and scatter them: i = 8 gives x = 776 % 720 = 56 and
    // y = 1688 % 1280 = 408.
    for (int i = 0; i < 64; ++i)
        points.push_back({static_cast<float>((i * 97) % 720), static_cast<float>((i * 211) % 1280)});
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(events->RaycastObject(points[i++ % points.size()]));
    }
}

// One tweens phase with 200 tweens of position and scale under way.
void BM_FrameOf200Tweens(benchmark::State& state) {
    auto app = eng::CreateApplication(eng::RuntimeOptions{});
    // Two tweens on each of 100 objects make the 200. They last one second but loop without end;
    // otherwise they would be finished after some 60 steps and the loop would time an empty
    // manager.
    for (int i = 0; i < 100; ++i) {
        eng::GameObject* o = eng::GameObject::Create("Tweened");
        eng::LocalMoveTo(o->transform(), {10, 0, 0}, 1).SetLoops(-1, eng::LoopType::Yoyo);
        eng::ScaleTo(o->transform(), {2, 2, 2}, 1)
            .SetEase(eng::Ease::OutBack)
            .SetLoops(-1, eng::LoopType::Yoyo);
    }
    eng::TweenManager* tweens = eng::TweenManager::Current();
    // Calls the manager directly instead of running a whole frame, so that no other phase is
    // timed.
    for (auto _ : state)
        tweens->Tweens(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tweens->ActiveCount()));
}

// The battle's damage numbers at their worst: 30,000 labels (an object with a text child, as the
// tip template has) floating under one root of a canvas, drawn into a list each frame.
void BM_Draw30000Labels(benchmark::State& state) {
    constexpr int kLabels = 30000;
    auto app = eng::CreateApplication(eng::RuntimeOptions{});
    eng::Device::SetScreenSize(720, 1280);
    eng::Resources::SetRoot(NS_BUILD_ASSETS);
    auto font = eng::Resources::Load<eng::Font>("Fonts/DejaVuSans");
    // Without a font there is nothing to measure, so this returns before the 30,000 labels are
    // built.
    if (!font) {
        state.SkipWithError("no font: build the ns_fonts target");
        return;
    }
    eng::GameObject* canvas = eng::GameObject::Create("Canvas", nullptr, eng::TransformKind::Rect);
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* root =
        eng::GameObject::Create("TipRoot", &canvas->transform(), eng::TransformKind::Rect);
    for (int i = 0; i < kLabels; ++i) {
        eng::GameObject* label = eng::GameObject::Create("Tip", &root->transform(), eng::TransformKind::Rect);
        eng::AsRect(label->transform())->SetSizeDelta({200, 48});
        // x runs from -350 to 349 and y from -600 to 599, so label 750 sits at (-300, 150). The
        // pair repeats after 8,400 labels, which means that many labels lie exactly on top of
        // others.
        label->transform().SetLocalPosition(
            {static_cast<float>(i % 700) - 350, static_cast<float>(i % 1200) - 600, 0});
        eng::GameObject* textObject =
            eng::GameObject::Create("Text", &label->transform(), eng::TransformKind::Rect);
        eng::AsRect(textObject->transform())->Stretch();
        auto* text = textObject->AddComponent<eng::Text>();
        text->SetFont(font);
        text->SetFontSize(28);
        // Three digits in each label, 100 to 999, so the amount of text per label is constant.
        text->SetText(std::to_string(100 + i % 900));
    }
    app->Frame(0);
    const eng::Canvas& drawn = *canvas->GetComponent<eng::Canvas>();
    eng::DrawList list;
    for (auto _ : state) {
        // Without the clear, the commands of earlier iterations would pile up in the list and each
        // iteration would work on a longer one.
        list.Clear();
        eng::UiRenderer::DrawCanvas(drawn, list);
        benchmark::DoNotOptimize(list.commands().size());
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}

}  // namespace

BENCHMARK(BM_LayoutScreenOf500Widgets);
BENCHMARK(BM_HitTestScreenOf500Widgets);
BENCHMARK(BM_FrameOf200Tweens);
BENCHMARK(BM_Draw30000Labels)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
