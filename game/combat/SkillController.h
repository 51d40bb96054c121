#pragma once

#include <vector>

#include "engine/core/Component.h"

class BaseGameObject;
struct ConfigSkill;

// Stand-in until the skills land: Init only keeps the owner and Tick does nothing. It will own and
// tick the skills of one owner: the character, a monster or the battle itself.
class SkillController : public eng::Behaviour {
  public:
    void Init(BaseGameObject* owner, const std::vector<int>& skillIds, bool isPlayer);
    void Tick(float delta);
    // Plays one skill row for the owner (a monster's burning, a death skill, the revive's
    // invincibility); `target` is the object it was aimed at, if any.
    void PlaySkill(const ConfigSkill& row, BaseGameObject* target, bool cache);
    // Stops every skill of the owner (a monster that dies).
    void StopAllSkill();

    BaseGameObject* owner() const { return owner_; }

  private:
    BaseGameObject* owner_ = nullptr;
};
