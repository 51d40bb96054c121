#pragma once

#include "engine/core/Component.h"

namespace eng {

// Clips what its subtree draws, and what the pointer can hit there, to its own rectangle (the
// viewport of a scroll view).
class RectMask final : public Behaviour {};

}  // namespace eng
