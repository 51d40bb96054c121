/*
 * Drives a monster from its entry to its return to the manager. Init fills it from its rows, Tick
 * walks it towards the target, ApplyDamage sends a hit on to Hurt or Dead, and ReturnPool hands it
 * back once the death animation is over. Timed calls set through Invoke end the hurt, skill and
 * hit pauses. They can arrive after the state has moved on, so hasDead, hasDestroy and stateType
 * are checked before they act.
 */
#include "game/battle/Monster.h"

#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/system/Random.h"
#include "game/battle/Character.h"
#include "game/battle/CharacterModel.h"
#include "game/battle/GameManager.h"
#include "game/battle/ItemManager.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/MonsterType.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/TipsManager.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/ConfigGameLevelMonster.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/util/NumberText.h"
#include "game/foundation/util/Utils.h"

namespace {

// Also stands in for the length of the hurt and skill animations when the monster has no model.
constexpr float kDeathDelay = 0.3f;
constexpr float kMirrorMin = 0.1f;
constexpr float kMirrorMax = 8.0f;
constexpr float kHitVolume = 0.4f;

// While one of these states is on, Tick does not switch to the walk animation, and the end of a
// hurt animation does not break it off.
bool IsSkillState(StateType state) {
    return state == StateType::Skill || state == StateType::Skill2 || state == StateType::SkillMove;
}

}  // namespace

void Monster::ReadFields(const eng::Fields& fields) {
    fields.Ref("collider", collider);
    fields.Ref("characterModel", characterModel);
    fields.Ref("skillLeftRoot", skillLeftRoot);
    fields.Ref("skillRightRoot", skillRightRoot);
    fields.Ref("root", root);
}

bool Monster::IsType(int type) const {
    return _ConfigMonster && _ConfigMonster->MonsterType == type;
}

bool Monster::IsBoss() const {
    return IsType(static_cast<int>(MonsterType::Boss));
}

eng::Vec2 Monster::MoverDir(eng::Vec2 target, eng::Vec2 from) {
    const eng::Vec2 v = target - from;
    // Only longer vectors are shortened, so a monster close to its aim point slows down.
    return v.SqrLength() > 1 ? v.Normalized() : v;
}

void Monster::Init(const ConfigMonster& row, const ConfigGameLevelMonster& entry) {
    // The object is reused, so flags from its last life must go: with hasDead still set, Tick
    // would never move it.
    isHitTime = hasDead = hasDestroy = initfollowPlayer = false;
    skillController = gameObject().GetComponent<SkillController>();
    if (!collider) collider = gameObject().GetComponent<eng::BoxCollider2D>();
    // Dead switched the collider off; without this a reused monster could not be hit.
    if (collider) collider->SetEnabled(true);
    // Only the address is kept, so the row has to outlive the monster's use of it.
    _ConfigMonster = &row;
    followPlayer = entry.IsFollowPlayer == 1;

    MonsterManager* manager = MonsterManager::Instance();
    const int savedLife = manager ? manager->GetMonsterHp(row.Id) : 0;
    // A saved life of 0 counts as none: a row with Life 500 starts at 500, or at 120 if 120 was
    // saved.
    life = savedLife > 0 ? savedLife : row.Life;
    moveXSpeed = row.moveXSpeed;
    moveYSpeed = row.moveYSpeed;
    // Cleared first, so a copy that was a boss before does not keep reporting to the boss gauge.
    BossLifeRateEvent = nullptr;
    if (IsBoss() && manager) {
        BossLifeRateEvent = &manager->BossLifeRateEvent;
        // A boss that enters is recorded alive at once, so a save before its first hit brings it
        // back on resume instead of counting it dead.
        manager->UpdateMonsterHp(row.Id, life);
    }

    const eng::Vec2 position = transform().position().xy();
    const Character* character = PlayerManager::Instance().character.Get();
    // Without a character the direction is zero.
    moveDir = MoverDir(character ? character->transform().position().xy() : position, position);

    // The two lists are paired by position: slot i has its item id in the first and its rate in
    // the second.
    createItemList = Utils::StrToIntList(row.ItemId);
    createItemRateList = Utils::StrToFloatList(row.DropItemRate);

    if (skillController) skillController->Init(this, Utils::StrToIntList(row.SkillId), false);
    const SkillManager& skills = SkillManager::Instance();
    // These skill values are read here and kept; Tick and ApplyDamage use the copies instead of
    // asking again.
    reduceMoveSpeedRate = skills.GetSkillDataNum(SkillType::EquipReduceMonsterSpeedRate);
    reduceMoveSpeedDis = skills.GetSkillDataNum2(SkillType::EquipReduceMonsterSpeedRate);
    flashKillRate = skills.GetSkillDataNum(SkillType::EquipFlashKillMonsterSkill);
    PlayAnim(StateType::Idle, DirectionType2D::Left);
}

void Monster::Tick(float delta, eng::Vec2 target) {
    if (hasDead) return;
    // Skills tick ahead of the checks below, so they run on during a hit pause.
    if (skillController) skillController->Tick(delta);
    if (stateType == StateType::SkillMove) return;
    // A hit pause stops ordinary monsters, but a boss walks on through it.
    if (isHitTime && !IsBoss()) return;

    eng::Transform& own = transform();
    const eng::Vec3 p = own.position();
    const eng::Vec2 toTarget = target - p.xy();
    const float d = toTarget.Length();
    // A monster left too far behind is handed back without a kill, a drop or a death animation.
    // Nothing may touch it after that, hence the return.
    if (d > despawnDis) {
        Hide();
        if (MonsterManager* manager = MonsterManager::Instance()) manager->ReturnMonster(this);
        return;
    }
    // One that does not follow takes its aim once, on the first step that gets here, and then
    // keeps that direction.
    if (followPlayer || !initfollowPlayer) {
        directionType2D = toTarget.x > 0 ? DirectionType2D::Right : DirectionType2D::Left;
        initfollowPlayer = true;
        eng::Vec2 aim = target;
        // Close in, aim at the point opposite on the far side of the character, so the crowd
        // walks through it rather than piling up on its centre.
        if (d >= kMirrorMin && d <= kMirrorMax) aim = target + toTarget;
        moveDir = MoverDir(aim, p.xy());
    }
    if (stateType != StateType::Hurt && !IsSkillState(stateType)) PlayAnim(StateType::Walk, directionType2D);

    eng::Vec2 step{moveDir.x * moveXSpeed * delta, moveDir.y * moveYSpeed * delta};
    // The slowdown works at a distance: with rate 0.3 and distance 4, a monster 6 away takes 70%
    // of its step, and one 3 away takes all of it.
    if (reduceMoveSpeedDis > 0 && d > reduceMoveSpeedDis) step *= 1 - reduceMoveSpeedRate;
    own.SetPosition({p.x + step.x, p.y + step.y, p.z});
}

void Monster::PlayAnim(StateType state, DirectionType2D facing) {
    // A repeated request ends here, before the Invoke calls, so it starts no second timer.
    if (state == stateType && facing == directionType2D) return;
    stateType = state;
    directionType2D = facing;
    CharacterModel* model = characterModel;
    if (model) model->PlayAnim(state, facing);
    const auto duration = [model](std::string_view name) {
        return model ? model->GetAnimationDuration(name) : kDeathDelay;
    };
    // Hurt and the skill states time their own end. Dead is not among them, because Dead() sets
    // the timer that leads to ReturnPool.
    switch (state) {
        case StateType::Hurt: {
            const float t = duration("hurt_r");
            Invoke(&Monster::AfterHurtAnim, t);
            Log::Info([t] { return "delay~~~~~~~~~~~~~~~~~~~~~:" + NumberText::Float(t); });
            break;
        }
        case StateType::Skill: {
            const float t = duration("skill_r");
            Invoke(&Monster::AfterSkillAnim, t);
            Log::Info([t] { return "Monster Skill delay~~~~~~~~~~~~~~~~~~~~~:" + NumberText::Float(t); });
            break;
        }
        case StateType::Skill2:
            Invoke(&Monster::AfterSkillAnim, duration("skill2_r"));
            break;
        // Has no clip of its own to measure: the length is that of skill2_r.
        case StateType::SkillMove: {
            const float t = duration("skill2_r");
            Invoke(&Monster::AfterSkillAnim, t);
            Log::Info([t] { return "Monster Skill delay~~~~~~~~~~~~~~~~~~~~~:" + NumberText::Float(t); });
            break;
        }
        default:
            break;
    }
}

void Monster::PlaySkillAnim(StateType state) {
    PlayAnim(state, directionType2D);
}

void Monster::AfterHurtAnim() {
    // A skill may have started while the hurt timer was running; it then ends by its own timer.
    if (hasDead || IsSkillState(stateType)) return;
    PlayAnim(StateType::Walk, directionType2D);
}

void Monster::AfterSkillAnim() {
    if (hasDead || stateType == StateType::Hurt) return;
    PlayAnim(StateType::Walk, directionType2D);
}

void Monster::DisableHitTime() {
    isHitTime = false;
}

void Monster::ApplyDamage(int attack, bool isCriticalHit, float hitTime) {
    Log::Info(
        [&] { return "Attack:" + NumberText::Integer(attack) + "mosnter name:" + gameObject().name(); });
    // Where the tip shows, worked out only when there is a tip to show: a hit costs the camera
    // nothing in a battle without them.
    const auto showTip = [&](TipType type) {
        if (TipsManager* tips = TipsManager::Instance())
            tips->ShowTip(type, Utils::UIPos(transform().position()), attack);
    };
    // The rate is tested above 0 first, since a draw of exactly 0 would otherwise kill even
    // without the skill. Elites and bosses, being of other types than Normal, never reach the
    // draw.
    if (flashKillRate > 0 && IsType(static_cast<int>(MonsterType::Normal)) &&
        eng::Random::Value() <= flashKillRate) {
        showTip(TipType::FlashKill);
        Dead(false);
    } else {
        showTip(isCriticalHit ? TipType::CriticalHit : TipType::Narmal);
        // A hit that uses up the life exactly also kills: with life 30, attack 30 ends in Dead,
        // while attack 29 goes to Hurt and leaves 1.
        if (life - attack <= 0) {
            Dead(false);
        } else {
            if (hitTime > 0) {
                isHitTime = true;
                Invoke(&Monster::DisableHitTime, hitTime);
            }
            Hurt(attack);
        }
    }
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayQueueAudio(AudioType::HitSound, kHitVolume, false, 1);
}

void Monster::Hurt(int attack) {
    life -= attack;
    // Skill and Skill2 play on through a hit. SkillMove is not exempt, so a hit cuts it short.
    if (stateType != StateType::Skill && stateType != StateType::Skill2)
        PlayAnim(StateType::Hurt, directionType2D);
    if (!IsBoss()) return;
    RaiseLifeRate();
    // The life left is recorded after each hit, and Init picks it up through GetMonsterHp.
    if (MonsterManager* manager = MonsterManager::Instance())
        manager->UpdateMonsterHp(_ConfigMonster->Id, life);
}

void Monster::RaiseLifeRate() {
    // BossLifeRateEvent is set for bosses alone. The Life check keeps the division below from
    // dividing by zero; life 150 of 600 reports 0.25.
    if (!BossLifeRateEvent || !_ConfigMonster || _ConfigMonster->Life <= 0) return;
    (*BossLifeRateEvent)(static_cast<float>(life) / static_cast<float>(_ConfigMonster->Life));
}

void Monster::Dead(bool /*isFlashDead*/) {
    if (hasDead) return;
    // Set before the steps below, so that a further call during them returns at once and the kill
    // is counted a single time.
    hasDead = true;
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetCurrentKilled(profile.CurrentKilled() + 1);
    // Zeroed before the event, so the gauge ends at 0 and not at the last hit's value.
    life = 0;
    RaiseLifeRate();
    PlayAnim(StateType::Dead, directionType2D);
    const CharacterModel* model = characterModel;
    const float delay = model ? model->GetAnimationDuration("die_r") : kDeathDelay;
    Log::Info([delay] { return "delay~~~~~~~~~~~~~~~~~~~~~:" + NumberText::Float(delay); });
    // Switching the collider off ends the hit box's contact with it at the next delivery.
    if (collider) collider->SetEnabled(false);
    // The object stays out until the death animation has played; drops and death skills below do
    // not wait for it.
    Invoke(&Monster::ReturnPool, delay);
    if (skillController) skillController->StopAllSkill();
    // Comes after StopAllSkill and plays through the battle's controller, not the monster's own,
    // which has just been stopped.
    PlayDeathSkills();
    if (IsBoss()) {
        MonsterManager* manager = MonsterManager::Instance();
        // Its recorded life goes to 0 before the boss count saves the profile: a save holding
        // the dead boss at its last life would bring it back on resume.
        if (manager) manager->UpdateMonsterHp(_ConfigMonster->Id, 0);
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(AudioType::Bossdie, 1, false, 1);
        if (manager) manager->SetBossDeadNum();
    }
    if (ItemManager* items = ItemManager::Instance())
        items->CreateItem(createItemList, createItemRateList, transform().position(), IsBoss() ? 3 : 1);
}

void Monster::PlayDeathSkills() {
    // The conditional yields a temporary string, whose life the reference extends to the end of
    // the method.
    const std::string& ids = _ConfigMonster ? _ConfigMonster->DeadSkillIds : std::string();
    // An empty cell and "0" both mean that there are no death skills.
    if (ids.empty() || ids == "0") return;
    GameManager* battle = GameManager::Instance();
    SkillController* controller = battle ? battle->GetSkillController() : nullptr;
    if (!controller) return;
    for (int id : Utils::StrToIntList(ids)) {
        if (const ConfigSkill* row = ConfigSkill::GetByKey(id)) controller->PlaySkill(*row, this, false);
    }
}

void Monster::PlaySkill(int id) {
    if (hasDead || !skillController) return;
    if (const ConfigSkill* row = ConfigSkill::GetByKey(id)) skillController->PlaySkill(*row, nullptr, true);
}

eng::Transform& Monster::SkillRoot() const {
    // Both sides are needed; with one absent, skills start from the monster's own transform
    // whichever way it faces.
    if (!skillLeftRoot || !skillRightRoot) return transform();
    return directionType2D == DirectionType2D::Left ? *skillLeftRoot : *skillRightRoot;
}

eng::Transform& Monster::Root() const {
    return root ? *root : transform();
}

void Monster::Hide() {
    gameObject().SetActive(false);
}

void Monster::ReturnPool() {
    // Lets a second timed call pass without handing the same monster back twice; Init clears the
    // flag for the next use.
    if (hasDestroy) return;
    hasDestroy = true;
    Hide();
    if (MonsterManager* manager = MonsterManager::Instance()) manager->ReturnMonster(this);
}
