#pragma once

#include <memory>

#include "engine/core/Application.h"

namespace eng {

struct RuntimeOptions {
    // No window and no sound device: drawing is recorded, sounds are recorded.
    bool headless = true;
};

// Registers every engine component type with the component registry (idempotent).
void RegisterEngineComponents();

// An application with every engine module installed, in the order the frame needs them.
std::unique_ptr<Application> CreateApplication(const RuntimeOptions& options);

}  // namespace eng
