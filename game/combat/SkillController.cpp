/*
 * Runs the skill objects of one owner. Init stops what is still playing and plays the given rows,
 * PlaySkill finds or makes the object for a row's type, and Tick drives the list and then drops
 * finished one-off objects. Objects and their release marks lie in two parallel vectors, which
 * must grow and shrink together. The player's own skills come later, from a delayed call that
 * reads the skill book.
 */
#include "game/combat/SkillController.h"

#include <string>

#include "game/combat/BigSkillType.h"
#include "game/combat/SkillFactory.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/util/NumberText.h"

void SkillController::Init(BaseGameObject* owner, const std::vector<int>& skillIds, bool isPlayerSelf) {
    baseGameObject = owner;
    skillCount = 0;
    // The stop must come first: the release drops only marked objects whose isStartSkill is
    // already clear.
    StopAllSkill();
    ReleaseStopped();
    if (isPlayerSelf) {
        // A second start within the delay must not record the weapon twice.
        CancelInvoke(&SkillController::InitPlayerSkill);
        Invoke(&SkillController::InitPlayerSkill, kPlayerSkillDelay);
    }
    // These rows play at once, so they come before the player's own skills, which wait for the
    // delay.
    InitSkill(skillIds);
    isInit = true;
}

void SkillController::InitSkill(const std::vector<int>& skillIds) {
    for (int id : skillIds) {
        if (const ConfigSkill* row = ConfigSkill::GetByKey(id)) PlaySkill(*row, nullptr, true);
    }
}

void SkillController::PlaySkill(const ConfigSkill& config, BaseGameObject* target, bool useCache) {
    Log::Info([&] { return "PlaySkill 000 configSkill:" + config.Name; });
    BaseSkill* skill = GetSkill(static_cast<SkillType>(config.SkillType), useCache);
    if (!skill) return;
    ++skillCount;
    skill->PlaySkill(config, target ? target : Owner());
}

BaseSkill* SkillController::GetSkill(SkillType type, bool useCache) {
    if (useCache) {
        for (const auto& skill : pSkills) {
            if (skill->skillType == type) return skill.get();
        }
    }
    std::unique_ptr<BaseSkill> made = SkillFactory::CreateSkill(type);
    // An object made for a cached play stays for the next one; one made for an uncached play is
    // marked to go.
    return made ? Append(std::move(made), !useCache) : nullptr;
}

BaseSkill* SkillController::Append(std::unique_ptr<BaseSkill> skill, bool released) {
    pSkills.push_back(std::move(skill));
    releasedWhenStopped.push_back(released);
    return pSkills.back().get();
}

void SkillController::InitPlayerSkill() {
    SkillManager& book = SkillManager::Instance();
    if (const ConfigSkill* row = book.WeaponSkillConfig()) {
        const auto type = static_cast<SkillType>(row->SkillType);
        // Time 0 means a new run. On a resumed run the book already holds the weapon, and adding
        // it again would raise its level by 1.
        if (PlayerInfo::Instance().CurrentGameTime() == 0)
            book.AddSkillData(row->Id, type, 1, row->Num, false);
        // A resumed run plays the weapon at the level it had reached.
        const ConfigSkill* level = book.CurrentLevelConfig(type);
        PlaySkill(level ? *level : *row, nullptr, true);
    } else {
        Log::Error("InitPlayerSkill: the weapon skill row " + NumberText::Integer(book.WeaponSkillId()) +
                   " is missing; the character has no weapon skill");
    }
    // Runs without a weapon row too, so the other skills and the event do not depend on it.
    InitPlayerActiveSkill();
    InitPlayerEquipActiveSkill();
    onPlayerSkillInit();
}

void SkillController::InitPlayerActiveSkill() {
    const SkillManager& book = SkillManager::Instance();
    for (const ConfigSkill* row : book.GetPlayerSkillConfig(BigSkillType::PlayerActiveSkill)) {
        // The record keeps the row of the level first learned; the skill plays at the level the
        // run has reached, as it did before the run was saved.
        const ConfigSkill* level = book.CurrentLevelConfig(static_cast<SkillType>(row->SkillType));
        PlaySkill(level ? *level : *row, nullptr, true);
    }
}

void SkillController::InitPlayerEquipActiveSkill() {
    InitSkill(SkillManager::Instance().EquipActiveSkillList());
}

void SkillController::StopAllSkill() {
    // Goes by index and reads the size afresh, so a skill that a stop appends is stopped as well.
    for (std::size_t i = 0; i < pSkills.size(); ++i)
        pSkills[i]->StopSkill();
}

void SkillController::Tick(float delta) {
    if (!isInit) return;
    // Objects made during the loop are first ticked in the next step.
    const std::size_t count = pSkills.size();
    // Indexes stay usable if a tick appends a skill and the vector reallocates. Stopped objects go
    // only after the loop, as removing them earlier would shift the entries.
    for (std::size_t i = 0; i < count; ++i)
        pSkills[i]->Tick(delta);
    ReleaseStopped();
}

void SkillController::ReleaseStopped() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pSkills.size(); ++i) {
        // Kept entries close up in order: with A, a finished one-off B, and C, A stays at 0, C
        // moves to 1 and the resize cuts the list to 2.
        if (releasedWhenStopped[i] && !pSkills[i]->isStartSkill) continue;
        pSkills[kept] = std::move(pSkills[i]);
        releasedWhenStopped[kept] = releasedWhenStopped[i];
        ++kept;
    }
    pSkills.resize(kept);
    releasedWhenStopped.resize(kept);
}
