#pragma once

#include "engine/core/Component.h"

// Sits on the first scene's pool holder and keeps it (and so the pools) across scene loads.
class PoolGeneretor : public eng::Behaviour {
  public:
    void Start() override;
};

// Registers the shared helpers' components so scenes can name them.
void RegisterUtilComponents();
