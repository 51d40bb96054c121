#pragma once

#include "tests/engine/render/RenderTestScene.h"

// Reading the game's screenshots: its background colour, pixels by row from the top (as an image
// viewer shows them) and the green of its bars and buttons.
namespace screenshot {

constexpr rendertest::Rgba kBackground{0x1B, 0x17, 0x30, 255};

inline rendertest::Rgba ShotPixel(SDL_Surface* shot, int x, int rowFromTop) {
    return rendertest::PixelAt(shot, x, shot->h - 1 - rowFromTop);
}

inline bool IsGreen(rendertest::Rgba p) {
    return p.g > p.r + 40 && p.g > p.b + 40;
}

}  // namespace screenshot
