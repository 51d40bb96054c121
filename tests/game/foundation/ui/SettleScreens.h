#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "game/foundation/ui/ScreenAnimation.h"

// Lets the screens under `root` settle after a tap: steps a frame (a guarded button takes taps
// again), then more until no screen is still closing, for at most a second.
inline void SettleScreens(eng::testing::TestApp& app, const eng::GameObject& root) {
    auto closing = [&root] {
        for (const ScreenAnimation* animation : root.GetComponentsInChildren<ScreenAnimation>(true)) {
            if (animation->IsClosing()) return true;
        }
        return false;
    };
    app.StepFrames(1);
    for (int frame = 0; frame < 60 && closing(); ++frame)
        app.StepFrames(1);
}
