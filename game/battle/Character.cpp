/*
 * Runs the hero through a battle: Init resets the reused object, Tick advances hurt, contacts,
 * movement, skills and regeneration in that order, and LateUpdate places the life bar. Life is
 * read from and written to PlayerInfo, and RefreshLifeBar copies its rate to the bar after a
 * change. Animation state and facing go through PlayAnim, whose stored stateType also decides
 * whether Tick may act. Lethal damage leads through Dead to a delayed ShowRevivie, which revives,
 * opens the dialog or ends the run.
 */
#include "game/battle/Character.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "game/battle/BaseWeapon.h"
#include "game/battle/CharacterBoxCollider.h"
#include "game/battle/CharacterHpManager.h"
#include "game/battle/CharacterModel.h"
#include "game/battle/Effect.h"
#include "game/battle/GameManager.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/TipsManager.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/UIManager.h"
#include "game/foundation/util/NumberText.h"
#include "game/foundation/util/Utils.h"
#include "game/meta/EquipManager.h"

namespace {

constexpr int kUnMatchSkillRow = 3008;

// Drops the fraction, so a rate of 0.125 on 100 life gives 12.5 and counts as 12.
int Truncate(float value) {
    return static_cast<int>(value);
}

}  // namespace

void Character::ReadFields(const eng::Fields& fields) {
    fields.Ref("characterHpRoot", characterHpRoot);
    fields.Ref("skillController", skillController);
    fields.Ref("characterModel", characterModel);
    fields.Ref("HurtEffectObj", HurtEffectObj);
    fields.Ref("weaponLeftTran", weaponLeftTran);
    fields.Ref("weaponRightTran", weaponRightTran);
    fields.Ref("skillTran", skillTran);
    fields.Ref("EffectRoot", EffectRoot);
    fields.Ref("characterBoxCollider", characterBoxCollider);
    fields.Get("hurtDuration", hurtDuration);
}

void Character::Init() {
    Log::Info("CharacterPlayer Init 000");
    gameObject().SetActive(true);
    // A decision still pending from the previous run's death must not reach this one.
    CancelInvoke(&Character::ShowRevivie);
    // Both kinds of regeneration start switched off. onSkillChanged turns on the timed one and
    // UpdateCharacterAttr the one earned by moving.
    hasRecoveryLife = hasMoveRecoveryLife = false;
    recoveryLifeTime = moveRecoveryLifeTime = 0;
    transform().SetPosition({0, 0, 0});
    // The weapon must exist before UpdateWeapon can mount and turn it.
    LoadWeapon();
    UpdateWeapon();

    if (CharacterHpManager* bar = CharacterHpManager::Instance()) {
        hpImage = bar->HPImage;
        hpRoot = bar->HPRoot;
    }
    CharacterHpManager::ShowLifeBar(true);
    PlayerInfo& profile = PlayerInfo::Instance();
    // A new run starts at full life; a resumed one keeps the life it saved.
    if (profile.CurrentLife() == 0) profile.SetCurrentLife(profile.PlayerLife());
    moveSpeed = profile.PlayerMoveSpeed();
    SkillManager& skills = SkillManager::Instance();
    // Init runs again on the same object for another run. Removing first keeps one subscription; a
    // second would apply a life bonus twice.
    skills.onSkillChanged.Remove(this, &Character::onSkillChanged);
    skills.onSkillChanged.Add(this, &Character::onSkillChanged);

    RefreshLifeBar();
    if (characterBoxCollider) characterBoxCollider->character = this;
    ShowWeaponMounts(true);
    // After a death this also replaces the Dead state, in which Tick returns early.
    PlayAnim(StateType::Idle, directionType2D);
    PlaceLifeBar();
    if (HurtEffectObj) HurtEffectObj->SetActive(false);
    tempHurtTime = 0;
    isHurt = false;
    if (skillController) {
        // Subscribed before the controller's Init, so an event raised while it runs finds its
        // handler.
        skillController->onPlayerSkillInit.Remove(this, &Character::UpdateCharacterAttr);
        skillController->onPlayerSkillInit.Add(this, &Character::UpdateCharacterAttr);
        skillController->Init(this, {}, true);
    }
}

void Character::LoadWeapon() {
    if (eng::GameObject* old = weaponTran.Get()) eng::Destroy(old);
    // Both pointers are cleared before the early return below, because baseWeapon is a plain
    // pointer into the object just destroyed. With no template they stay null, and the users of
    // the weapon check for that.
    weaponTran = nullptr;
    baseWeapon = nullptr;
    const std::string path = EquipManager::Instance().WeaponPrefabPath();
    auto prototype = path.empty() ? nullptr : eng::Resources::Load<eng::Template>(path);
    if (!prototype) {
        Log::Warning("Character: no weapon template for the worn weapon (" + path +
                     "); playing without a weapon");
        return;
    }
    eng::GameObject* weapon = eng::Instantiate(*prototype, weaponRightTran ? weaponRightTran : &transform());
    weaponTran = weapon;
    baseWeapon = weapon->GetComponent<BaseWeapon>();
    if (baseWeapon) baseWeapon->Init(*this);
}

// One battle step. The hurt timer runs before the death check, so the hurt effect still fades on a
// dead character, while everything after that check needs a living one.
void Character::Tick(float delta) {
    if (isHurt) {
        tempHurtTime += delta;
        if (tempHurtTime > hurtDuration) {
            isHurt = false;
            if (HurtEffectObj) HurtEffectObj->SetActive(false);
        }
    }
    if (stateType == StateType::Dead) return;
    if (characterBoxCollider) characterBoxCollider->TickContacts(delta);
    // A touch may have just killed it: walking on would overwrite the death, and the revive
    // decision, which looks for it, would never come.
    if (stateType == StateType::Dead) return;

    const InputManager* input = InputManager::Instance();
    const bool steering = input && input->InputMove();
    if (steering) {
        moveDirection = input->MoveDirection();
        const float length = moveDirection.Length();
        // A deflection of 0.5 or less neither moves nor turns the character, yet still counts as
        // steering for the regeneration below.
        if (length > kDeadZone) {
            // Longer input is cut to length 1, shorter input keeps its length and so walks slower:
            // (3, 4) becomes (0.6, 0.8), while (0.6, 0) at speed 1.5 moves 0.9 units per second.
            const eng::Vec2 v = length > 1 ? moveDirection / length : moveDirection;
            playerDir = v;
            const eng::Vec3 p = transform().position();
            transform().SetPosition({p.x + v.x * moveSpeed * delta, p.y + v.y * moveSpeed * delta, 0});
            PlayAnim(StateType::Walk, v.x > 0 ? DirectionType2D::Right : DirectionType2D::Left);
            // Comes after the walk state is set, because SetWeapon passes the current stateType
            // back to PlayAnim.
            UpdateWeapon();
        }
    } else {
        PlayAnim(StateType::Idle, directionType2D);
    }
    if (skillController) skillController->Tick(delta);

    if (hasRecoveryLife) {
        recoveryLifeTime += delta;
        Regenerate(recoveryLifeTime, recoveryLifeDuration, SkillType::RecoveryLifeRate);
    }
    if (hasMoveRecoveryLife) {
        // Only uninterrupted steering counts.
        moveRecoveryLifeTime = steering ? moveRecoveryLifeTime + delta : 0;
        Regenerate(moveRecoveryLifeTime, moveRecoveryLifeDuration, SkillType::EquipMoveRecoveryLifeRate);
    }
}

// Shared by both regenerations. The caller's timer is taken by reference and restarted from zero
// once the period is reached, so time beyond the period is not carried over. The heal is a share
// of full life: 200 life at a rate of 0.25 gives 50.
void Character::Regenerate(float& timer, float period, SkillType passive) {
    if (timer < period) return;
    timer = 0;
    PlayerInfo& profile = PlayerInfo::Instance();
    const int heal = Truncate(static_cast<float>(profile.PlayerLife()) *
                              SkillManager::Instance().GetSkillDataNum(passive));
    profile.SetCurrentLife(profile.CurrentLife() + heal);
    // The number is shown only if life is still below full after the heal.
    if (profile.CurrentLifeRate() < 1) {
        if (TipsManager* tips = TipsManager::Instance())
            tips->ShowTip(TipType::Life, Utils::UIPos(transform().position()), heal);
    }
    RefreshLifeBar();
}

void Character::UpdateWeapon() {
    SetWeapon(Utils::AngleFromUp(playerDir), false);
}

// Turns the weapon to an angle in degrees measured from straight up and makes the character face
// the same way. Angles strictly between 0 and 180 are the left side; 0, 180 and the rest are the
// right. With playskill the weapon also plays its own skill once it is in place.
void Character::SetWeapon(float angle, bool playskill) {
    const bool left = angle > 0 && angle < 180;
    const DirectionType2D facing = left ? DirectionType2D::Left : DirectionType2D::Right;
    PlayAnim(stateType, facing);
    eng::GameObject* weapon = weaponTran.Get();
    if (!weapon) return;
    eng::Transform& tran = weapon->transform();
    // Angle 90 becomes rotation 0 on the left, while 270 becomes 180 on the right, which alone
    // would leave the weapon upside down. Mirroring y on the right keeps it upright.
    tran.SetLocalScale(left ? eng::Vec3{1, 1, 1} : eng::Vec3{1, -1, 1});
    if (eng::Transform* mount = left ? weaponLeftTran : weaponRightTran) tran.SetParent(mount, false);
    tran.SetLocalEulerAngles({0, 0, angle - 90});
    if (playskill && baseWeapon) baseWeapon->PlaySkill();
}

// The one place that changes state and facing. A repeated pair returns at once, so calling it
// every step does not restart the animation. The new facing is stored before DirectionTypeAction
// is raised, so a listener that asks for the direction gets the new one.
void Character::PlayAnim(StateType state, DirectionType2D facing) {
    if (state == stateType && facing == directionType2D) return;
    stateType = state;
    if (facing != directionType2D) {
        directionType2D = facing;
        DirectionTypeAction(facing);
    }
    const eng::Vec3 effectScale = facing == DirectionType2D::Left ? eng::Vec3{1, 1, 1} : eng::Vec3{-1, 1, 1};
    for (const auto& weak : EffectList) {
        // An effect may be destroyed while still listed, which leaves an empty entry to step over.
        if (Effect* effect = weak.Get()) effect->transform().SetLocalScale(effectScale);
    }
    if (characterModel) characterModel->PlayAnim(state, facing);
}

eng::Transform& Character::BulletTranRoot() const {
    if (eng::Transform* root = baseWeapon ? baseWeapon->BulletRoot() : nullptr) return *root;
    // Without a weapon (or bullet roots on it) projectiles leave from the skill anchor.
    return SkillTran();
}

eng::Transform& Character::SkillTran() const {
    return skillTran ? *skillTran : transform();
}

bool Character::CanFindEnemy(eng::Vec2 enemy) const {
    const InputManager* input = InputManager::Instance();
    if (!input || !input->InputMove()) return true;
    // The comparison is strict: at x 2 and facing left, an enemy at 1.5 qualifies, while one at
    // exactly 2 qualifies on neither side.
    const float x = transform().position().x;
    if (directionType2D == DirectionType2D::Left) return enemy.x < x;
    if (directionType2D == DirectionType2D::Right) return enemy.x > x;
    return false;
}

void Character::PlayEffect(Effect* effect, const ConfigEffect& row) {
    if (!effect) return;
    // Listed so that PlayAnim mirrors it on later turns and StopEffect can find it.
    EffectList.emplace_back(effect);
    effect->transform().SetParent(EffectRoot ? EffectRoot : &transform(), false);
    effect->Init(row, {});
}

void Character::StopEffect(Effect* effect) {
    const auto it = std::find(EffectList.begin(), EffectList.end(), effect);
    // An effect that is not listed, such as one stopped before, is left alone.
    if (it == EffectList.end()) return;
    EffectList.erase(it);
    effect->Destroy();
}

// Rereads what depends on the skills once the controller reports them set up. Life is refilled
// only from zero, so a resumed run keeps its saved value.
void Character::UpdateCharacterAttr() {
    PlayerInfo& profile = PlayerInfo::Instance();
    if (profile.CurrentLife() == 0) profile.SetCurrentLife(profile.PlayerLife());
    moveSpeed = profile.PlayerMoveSpeed();
    hasMoveRecoveryLife = SkillManager::Instance().GetSkillDataNum(SkillType::EquipMoveRecoveryLifeRate) > 0;
    RefreshLifeBar();
}

void Character::onSkillChanged(SkillType type, float num) {
    PlayerInfo& profile = PlayerInfo::Instance();
    switch (type) {
        case SkillType::LifeRate:
            // Adds a share of full life to the current life, for example 50 for a num of 0.25 on
            // 200.
            profile.SetCurrentLife(profile.CurrentLife() +
                                   Truncate(static_cast<float>(profile.PlayerLife()) * num));
            RefreshLifeBar();
            break;
        case SkillType::MoveSpeedRate:
        case SkillType::EquipMoveSpeedRate:
            Log::Info([&] {
                return "1111111111111111111111 MoveSpeedRate:" + NumberText::Float(moveSpeed) +
                       "/num:" + NumberText::Float(num);
            });
            // The speed is taken afresh from the profile rather than multiplied by num, so
            // repeated changes do not compound here.
            moveSpeed = profile.PlayerMoveSpeed();
            Log::Info([&] { return "2222222222222222 moveSpeed:" + NumberText::Float(moveSpeed); });
            break;
        case SkillType::RecoveryLifeRate:
            // Only switches the timer on; the rate itself is read in Regenerate when a period
            // ends.
            hasRecoveryLife = true;
            break;
        default:
            break;
    }
}

void Character::UpdatePlayerLife(int damage) {
    PlayerInfo& profile = PlayerInfo::Instance();
    const int current = profile.CurrentLife();
    // Damage equal to the remaining life kills: 30 against 30 gives zero. If life is already zero
    // the call ends, so further hits do not start a second death.
    if (current - damage <= 0) {
        if (current == 0) return;
        profile.SetCurrentLife(0);
        Dead();
    } else {
        profile.SetCurrentLife(current - damage);
        if (HurtEffectObj) HurtEffectObj->SetActive(true);
        // Each further hit restarts the hurt time, so the effect lasts hurtDuration from the
        // latest one.
        tempHurtTime = 0;
        isHurt = true;
    }
    RefreshLifeBar();
}

void Character::AddPlayerLife(int num) {
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetCurrentLife(std::min(profile.CurrentLife() + num, profile.PlayerLife()));
    RefreshLifeBar();
}

// Enters the death state and leaves the outcome to ShowRevivie. That call checks both the Dead
// state and the Revive game state set here, so both must be in place before it fires.
void Character::Dead() {
    PlayAnim(StateType::Dead, directionType2D);
    ShowWeaponMounts(false);
    GameManager::SetGameState(GameState::Revive);
    Invoke(&Character::ShowRevivie, kReviveDecisionDelay);
}

void Character::ShowRevivie() {
    // The run may have ended or moved on during the second since the death.
    if (GameManager::GetGameState() != GameState::Revive || stateType != StateType::Dead) return;
    GameManager* battle = GameManager::Instance();
    // A revive skill comes first, then the revive allowed by the profile, and defeat comes last.
    const float rate = SkillManager::Instance().GetSkillDataNum(SkillType::EquipReviveSkill);
    if (rate > 0) {
        if (battle) battle->ReviveGame(rate);
        // The skill is used up here, so unless it is gained again the next death goes on to the
        // dialog or defeat.
        SkillManager::Instance().RemoveSkillData(SkillType::EquipReviveSkill);
    } else if (PlayerInfo::Instance().CanRevive()) {
        if (UIManager* ui = UIManager::Instance()) ui->OpenQueueUI(UIID::ReviveDialog);
    } else if (battle) {
        battle->GameOverFail();
    }
}

void Character::Revive(float lifeRate) {
    // Leaving the Dead state lets Tick move the character again.
    PlayAnim(StateType::Idle, directionType2D);
    PlayerInfo& profile = PlayerInfo::Instance();
    // Rates above 1 count as full life; 0.5 of 101 gives 50.
    profile.SetCurrentLife(Truncate(std::min(lifeRate, 1.0f) * static_cast<float>(profile.PlayerLife())));
    if (const ConfigSkill* row = ConfigSkill::GetByKey(kUnMatchSkillRow); row && skillController)
        skillController->PlaySkill(*row, nullptr, true);
    ShowWeaponMounts(true);
    RefreshLifeBar();
    if (MonsterManager* monsters = MonsterManager::Instance()) monsters->EnemyDead(kReviveClearRadius);
    // Saved last, so the stored profile holds the restored life.
    profile.SaveData();
}

// Switches both mounts, since the weapon may hang on either side.
void Character::ShowWeaponMounts(bool visible) {
    if (weaponLeftTran) weaponLeftTran->gameObject().SetActive(visible);
    if (weaponRightTran) weaponRightTran->gameObject().SetActive(visible);
}

void Character::RefreshLifeBar() {
    if (eng::Image* image = hpImage.Get()) image->SetFillAmount(PlayerInfo::Instance().CurrentLifeRate());
}

void Character::LateUpdate(float /*dt*/) {
    // Done after the frame's updates, so the bar uses the position the character has just reached.
    PlaceLifeBar();
}

void Character::PlaceLifeBar() {
    eng::GameObject* bar = hpRoot.Get();
    const eng::Camera* camera = eng::Camera::main();
    if (!bar || !camera) return;
    // The bar is positioned in its parent's rectangle, so the anchor goes from world to screen to
    // that rectangle's local point. A missing parent, or one that is no RectTransform, leaves the
    // bar where it is.
    const auto* parent = dynamic_cast<const eng::RectTransform*>(bar->transform().parent());
    if (!parent) return;
    const eng::Transform& anchor = characterHpRoot ? *characterHpRoot : transform();
    const eng::Vec3 screen = camera->WorldToScreenPoint(anchor.position());
    eng::Vec2 local;
    if (eng::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y}, local))
        bar->transform().SetLocalPosition({local.x, local.y, 0});
}
