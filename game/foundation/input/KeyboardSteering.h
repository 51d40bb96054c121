#pragma once

#include "engine/core/Math.h"

// The direction the arrow keys and WASD point to on a desktop: unit length, or zero when no
// steering key is held (or opposite keys cancel out).
eng::Vec2 KeyboardSteeringDirection();
