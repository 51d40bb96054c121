#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/battle/AnimationState.h"
#include "game/combat/BaseGameObject.h"

namespace eng {
class GameObject;
class Image;
class Transform;
}  // namespace eng
class BaseWeapon;
class CharacterBoxCollider;
class CharacterModel;
class Effect;
class SkillController;
enum class SkillType : int;
struct ConfigEffect;

// The player's one hero, made once and reused by every run: it walks by the joystick, turns its
// weapon toward the walk, runs the player's skills, regenerates, is hurt through its hit box and
// dies into the revive decision. Its life is the run's life in the profile.
class Character : public BaseGameObject {
  public:
    static constexpr float kDeadZone = 0.5f;
    static constexpr float kReviveDecisionDelay = 1;
    static constexpr int kReviveClearRadius = 5;

    void Init();
    void Tick(float delta);
    void UpdatePlayerLife(int damage);
    // Heals by num, up to the full life.
    void AddPlayerLife(int num);
    void Revive(float lifeRate);
    void SetWeapon(float angle, bool playskill);
    // Whether the weapon skills may aim at an enemy there: anywhere while the joystick rests,
    // else only on the side the character faces.
    bool CanFindEnemy(eng::Vec2 enemy) const;
    // Where the weapon's projectiles start for the current facing.
    eng::Transform& BulletTranRoot() const;
    // Where the other skills' projectiles start, and what the aura rides on.
    eng::Transform& SkillTran() const;
    void PlayEffect(Effect* effect, const ConfigEffect& row);
    void StopEffect(Effect* effect);
    void UpdateCharacterAttr();
    // The revive decision, a second after the death.
    void ShowRevivie();

    SkillController* GetSkillController() const { return skillController; }
    bool Unmatched() const { return unmatched; }
    void SetUnmatched(bool value) { unmatched = value; }
    bool HasShield() const { return hasShield; }
    void SetHasShield(bool value) { hasShield = value; }
    DirectionType2D GetDirectionType2D() const { return directionType2D; }
    StateType GetStateType() const { return stateType; }
    eng::Vec2 PlayerDir() const { return playerDir; }
    // The weapon object it holds; null before it is built.
    eng::GameObject* Weapon() const { return weaponTran.Get(); }
    float MoveSpeed() const { return moveSpeed; }
    bool IsHurt() const { return isHurt; }
    CharacterBoxCollider* BoxCollider() const { return characterBoxCollider; }

    eng::Event<DirectionType2D> DirectionTypeAction;

    void ReadFields(const eng::Fields& fields) override;
    void LateUpdate(float dt) override;

  private:
    void Dead();
    void PlayAnim(StateType state, DirectionType2D facing);
    void UpdateWeapon();
    void LoadWeapon();
    void ShowWeaponMounts(bool visible);
    void RefreshLifeBar();
    void PlaceLifeBar();
    void Regenerate(float& timer, float period, SkillType passive);
    void onSkillChanged(SkillType type, float num);

    // Parts of the character's own template: they live as long as it does.
    eng::Transform* characterHpRoot = nullptr;
    SkillController* skillController = nullptr;
    CharacterModel* characterModel = nullptr;
    eng::GameObject* HurtEffectObj = nullptr;
    eng::Transform* weaponLeftTran = nullptr;
    eng::Transform* weaponRightTran = nullptr;
    eng::Transform* skillTran = nullptr;
    eng::Transform* EffectRoot = nullptr;
    CharacterBoxCollider* characterBoxCollider = nullptr;

    // The life bar belongs to the battle scene.
    eng::Weak<eng::Image> hpImage;
    eng::Weak<eng::GameObject> hpRoot;

    bool hasRecoveryLife = false;
    float recoveryLifeTime = 0;
    float recoveryLifeDuration = 5;
    bool hasMoveRecoveryLife = false;
    float moveRecoveryLifeTime = 0;
    float moveRecoveryLifeDuration = 3;
    float hurtDuration = 1.2f;
    float tempHurtTime = 0;
    bool isHurt = false;
    std::vector<eng::Weak<Effect>> EffectList;
    eng::Weak<eng::GameObject> weaponTran;
    BaseWeapon* baseWeapon = nullptr;
    bool unmatched = false;
    bool hasShield = false;
    eng::Vec2 moveDirection{1, 0};
    eng::Vec2 playerDir{1, 0};
    float moveSpeed = 1.5f;
    DirectionType2D directionType2D = DirectionType2D::Right;
    StateType stateType = StateType::Idle;
};
