#pragma once

#include <vector>

#include "engine/core/Component.h"

class BaseGameObject;

// Stand-in until the skills land: Init only keeps the owner and Tick does nothing. It will own and
// tick the skills of one owner: the character, a monster or the battle itself.
class SkillController : public eng::Behaviour {
  public:
    void Init(BaseGameObject* owner, const std::vector<int>& skillIds, bool isPlayer);
    void Tick(float delta);

    BaseGameObject* owner() const { return owner_; }

  private:
    BaseGameObject* owner_ = nullptr;
};
