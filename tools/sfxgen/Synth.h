#pragma once

#include <vector>

#include "tools/sfxgen/Recipe.h"

namespace sfx {

// Mixes every voice of the recipe into mono samples in [-1, 1] at the recipe's sample rate.
std::vector<float> Render(const Recipe& recipe);

}  // namespace sfx
