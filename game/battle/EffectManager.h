#pragma once

#include <string_view>
#include <vector>

#include "game/foundation/util/SceneSingleton.h"

class Effect;
struct ConfigEffect;

// Hands out skeletal effects from the "Effect" pool and takes them back.
class EffectManager : public SceneSingleton<EffectManager> {
  public:
    // An effect of the row's template, listed; the caller parents it and starts it (Effect::Init).
    // Null (logged) when the template is missing.
    Effect* Spawn(const ConfigEffect& config);
    void Despawn(Effect* effect);
    // At every run start: every listed effect back to the pool, the last first.
    void Init();

    const std::vector<Effect*>& DropItemList() const { return dropItemList; }

  private:
    std::vector<Effect*> dropItemList;
    static constexpr std::string_view poolName = "Effect";
};
