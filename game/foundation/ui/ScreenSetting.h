#pragma once

#include "engine/core/Component.h"

// Fits the canvas on its object to the screen's shape: tall phones (twice as high as wide or more)
// keep the full width of the layout, other screens its full height.
class ScreenSetting : public eng::Behaviour {
  public:
    // The width-or-height match for a screen of that size: 0 width, 1 height.
    static float MatchFor(int screenWidth, int screenHeight);

    void Awake() override;
};
