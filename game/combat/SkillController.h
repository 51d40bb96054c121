#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/combat/BaseGameObject.h"
#include "game/combat/BaseSkill.h"
#include "game/foundation/profile/SkillType.h"

struct ConfigSkill;

// Owns, plays, ticks and stops the skill objects of one owner: the character, a monster or the
// battle itself. It sits on the owner's object; the owner drives it from the battle step.
//
// A cached play (the usual one) reuses the object already made for the row's type, so the next
// level of a skill restarts the same object. An uncached play (the monsters' death skills on the
// battle's controller) makes an object of its own, and that object is let go once it has stopped,
// so the battle's controller does not gather one for every monster that ever died.
class SkillController : public eng::Behaviour {
  public:
    static constexpr float kPlayerSkillDelay = 0.1f;

    // Per run or per life: stops every skill (they stay listed), plays the rows of skillIds and,
    // for the player's own controller, starts the player's skills kPlayerSkillDelay later.
    void Init(BaseGameObject* owner, const std::vector<int>& skillIds, bool isPlayerSelf);
    // Plays the row of each id in order; ids without a row are skipped.
    void InitSkill(const std::vector<int>& skillIds);
    // Plays the row on the object for its type (made when needed). A type with no class plays
    // nothing and does not count. A missing or destroyed target is replaced by the owner.
    void PlaySkill(const ConfigSkill& config, BaseGameObject* target, bool useCache);
    // With useCache the first object made for the type, else (or when there is none) a new one.
    BaseSkill* GetSkill(SkillType type, bool useCache);
    // The player's skills at run start: the weapon (recorded at level 1 on a new run), the
    // learned active skills, the worn equipment's active skills, then onPlayerSkillInit.
    void InitPlayerSkill();
    void InitPlayerActiveSkill();
    void InitPlayerEquipActiveSkill();
    // Stops every skill in list order; the objects stay.
    void StopAllSkill();
    // Ticks every object listed when the step began; nothing before the first Init.
    void Tick(float delta);

    // Successful plays since the last Init.
    int SkillCount() const { return skillCount; }
    void SetSkillCount(int count) { skillCount = count; }
    BaseGameObject* Owner() const { return baseGameObject.Get(); }
    // In the order they were made.
    const std::vector<std::unique_ptr<BaseSkill>>& Skills() const { return pSkills; }

    // Raised when the player's skill start-up has played everything: the character refreshes its
    // attributes from the numbers the skills added.
    eng::Event<> onPlayerSkillInit;

  private:
    BaseSkill* Append(std::unique_ptr<BaseSkill> skill, bool released);
    // The objects of uncached plays that have stopped go.
    void ReleaseStopped();

    std::vector<std::unique_ptr<BaseSkill>> pSkills;
    // Beside pSkills: whether the object goes once it has stopped.
    std::vector<bool> releasedWhenStopped;
    eng::Weak<BaseGameObject> baseGameObject;
    bool isInit = false;
    int skillCount = 0;
};
