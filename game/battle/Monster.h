#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/battle/AnimationState.h"
#include "game/combat/BaseGameObject.h"

namespace eng {
class BoxCollider2D;
class Transform;
}  // namespace eng
class CharacterModel;
class SkillController;
struct ConfigGameLevelMonster;
struct ConfigMonster;

// One enemy on the field, pooled and ticked by the wave manager: it walks toward the character,
// runs its own skills, takes damage with a tip, flinches, dies into its die animation, drops and
// fires its death skills, then goes back to the pool. Its delayed calls are on itself, so going
// back to the pool cancels them and none reaches the copy's next life.
class Monster : public BaseGameObject {
  public:
    static constexpr int despawnDis = 20;

    void Init(const ConfigMonster& row, const ConfigGameLevelMonster& entry);
    void Tick(float delta, eng::Vec2 target);
    // The one way to hurt a monster; hitTime > 0 stuns an ordinary monster or an elite that long.
    void ApplyDamage(int attack, bool isCriticalHit, float hitTime);
    void Dead(bool isFlashDead);
    void PlaySkill(int id);
    void PlaySkillAnim(StateType state);

    eng::Transform& SkillRoot() const;
    eng::Transform& Root() const;
    SkillController* GetSkillController() const { return skillController; }
    const ConfigMonster* Config() const { return _ConfigMonster; }
    bool IsBoss() const;
    bool HasDead() const { return hasDead; }
    int Life() const { return life; }
    StateType GetStateType() const { return stateType; }
    DirectionType2D GetDirectionType() const { return directionType2D; }
    eng::Vec2 MoveDir() const { return moveDir; }
    bool IsHitTime() const { return isHitTime; }

    void Hide();
    void ReturnPool();
    void AfterHurtAnim();
    void AfterSkillAnim();
    void DisableHitTime();

    void ReadFields(const eng::Fields& fields) override;

  private:
    static eng::Vec2 MoverDir(eng::Vec2 target, eng::Vec2 from);
    bool IsType(int type) const;
    void PlayAnim(StateType state, DirectionType2D facing);
    void Hurt(int attack);
    void RaiseLifeRate();
    void PlayDeathSkills();

    // Parts of the monster's own template: they live as long as it does.
    eng::BoxCollider2D* collider = nullptr;
    SkillController* skillController = nullptr;
    CharacterModel* characterModel = nullptr;
    eng::Transform* skillLeftRoot = nullptr;
    eng::Transform* skillRightRoot = nullptr;
    eng::Transform* root = nullptr;

    float moveXSpeed = 0;
    float moveYSpeed = 0;
    float reduceMoveSpeedRate = 0;
    float reduceMoveSpeedDis = 0;
    float flashKillRate = 0;
    DirectionType2D directionType2D = DirectionType2D::Down;
    StateType stateType = StateType::Idle;
    bool hasDead = false;
    bool hasDestroy = false;
    bool followPlayer = true;
    bool initfollowPlayer = false;
    eng::Vec2 moveDir{1, 0};
    // A boss's bar: the wave manager's event; none for other monsters.
    eng::Event<float>* BossLifeRateEvent = nullptr;
    const ConfigMonster* _ConfigMonster = nullptr;
    int life = 0;
    std::vector<int> createItemList;
    std::vector<float> createItemRateList;
    bool isHitTime = false;
};
