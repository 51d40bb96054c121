/*
 * Draws the offers of the level-up choice and learns what the player takes. UpdateUI leads to
 * InitSkills, which refreshes the rows of owned skills and then fills the cells through
 * GetRandomSkill, one draw per offer. skillIds keeps the offers of one draw distinct, and
 * skillConfigs keeps their rows for StudyAll. A cell's event comes back to StudyOffer, while the
 * two video buttons run InitSkills or StudyAll once the video has succeeded.
 */
#include "game/battle/screens/SkillDialog.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "engine/ui/Image.h"
#include "game/battle/Character.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/screens/SkillItem.h"
#include "game/battle/screens/SkillStudy.h"
#include "game/combat/BigSkillType.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/platform/ads/AdsManager.h"
#include "game/platform/ads/RewardVideoButton.h"

namespace {

// Shows one icon per row, in order, as far as the slots go.
void ShowIcons(const std::vector<eng::Image*>& slots, const std::vector<const ConfigSkill*>& rows) {
    // Slots and rows are paired by index: an empty slot entry hides its row instead of moving it
    // to the next slot, and rows beyond the last slot are not shown.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        eng::Image* slot = slots[i];
        if (!slot) continue;
        const bool shown = i < rows.size();
        slot->gameObject().SetActive(shown);
        if (shown) slot->SetSprite(SkillManager::SkillIcon(rows[i]->IconName));
    }
}

// Without a character or controller the count is 0, which GetRandomSkill treats as early in the
// run.
int PlayedSkillCount() {
    const Character* character = PlayerManager::Instance().GetCharacter();
    const SkillController* controller = character ? character->GetSkillController() : nullptr;
    return controller ? controller->SkillCount() : 0;
}

}  // namespace

void SkillDialog::ReadFields(const eng::Fields& fields) {
    fields.Ref("videoBtn", videoBtn);
    fields.Refs("skillItemsList", skillItemsList);
    fields.Refs("activeSkillImgList", activeSkillImgList);
    fields.Refs("passiveSkillImgList", passiveSkillImgList);
}

void SkillDialog::Awake() {
    // Subscribing here rather than in UpdateUI keeps it to one subscription per cell; a repeated
    // one would call StudyOffer twice for a single press.
    for (SkillItem* cell : skillItemsList) {
        if (cell) cell->onStudySkill.Add(this, &SkillDialog::StudyOffer);
    }
}

void SkillDialog::UpdateUI() {
    Log::Info([&] { return "skill ui skillItemsList count:" + std::to_string(skillItemsList.size()); });
    RefreshVideoButton();
    InitSkills();
}

void SkillDialog::InitSkills() {
    // Both lists start empty for each draw, so a redraw may bring back a skill from the offers it
    // replaces.
    skillIds.clear();
    skillConfigs.clear();
    InitActiveSkill();
    InitPassiveSkill();
    InitSkillItem();
}

void SkillDialog::InitActiveSkill() {
    const std::vector<const ConfigSkill*> rows = SkillItem::OwnedRows(BigSkillType::PlayerActiveSkill);
    activeSkillNum = static_cast<int>(rows.size());
    ShowIcons(activeSkillImgList, rows);
}

void SkillDialog::InitPassiveSkill() {
    const std::vector<const ConfigSkill*> rows = SkillItem::OwnedRows(BigSkillType::PlayerPassiveSkill);
    passiveSkillNum = static_cast<int>(rows.size());
    ShowIcons(passiveSkillImgList, rows);
}

void SkillDialog::InitSkillItem() {
    // The draw runs kOfferCount times even when there are fewer cells, so an offer without a cell
    // still lands in skillConfigs and is learned by StudyAll.
    for (int i = 0; i < kOfferCount; ++i) {
        const ConfigSkill* row = GetRandomSkill();
        skillConfigs.push_back(row);
        if (static_cast<std::size_t>(i) < skillItemsList.size() &&
            skillItemsList[static_cast<std::size_t>(i)])
            skillItemsList[static_cast<std::size_t>(i)]->Init(row, true);
    }
}

// Builds the candidates in stages and picks one at random. Early in the run the weapon and the
// active skills come alone; passive skills join when that leaves too few, and item skills are used
// only when nothing else is left. The picked id is recorded, so the next call of the same draw
// leaves it out.
const ConfigSkill* SkillDialog::GetRandomSkill() {
    const SkillManager& book = SkillManager::Instance();
    const int weapon = book.EquipSkillIds();
    // Each list leaves out what this draw has offered already.
    const auto fresh = [this](std::vector<int> ids) {
        std::erase_if(ids, [this](int id) {
            return std::find(skillIds.begin(), skillIds.end(), id) != skillIds.end();
        });
        return ids;
    };
    const auto weaponAndActives = [&] {
        std::vector<int> ids;
        if (weapon > 0) ids.push_back(weapon);
        for (int id : book.GetSkillIds(BigSkillType::PlayerActiveSkill, SkillManager::MaxActiveSkillNum))
            ids.push_back(id);
        return ids;
    };

    std::vector<int> candidates;
    // Past the early phase the list stays empty here, so the next step builds the mixed one.
    if (PlayedSkillCount() <= kEarlySkillCount) candidates = fresh(weaponAndActives());
    // Two or fewer candidates are too few to choose from. With the weapon and two actives the
    // first offer has three candidates; the second has two left, so the passives join them.
    if (candidates.size() <= 2) {
        candidates = weaponAndActives();
        for (int id : book.GetSkillIds(BigSkillType::PlayerPassiveSkill, SkillManager::MaxPassiveSkillNum))
            candidates.push_back(id);
        candidates = fresh(std::move(candidates));
    }
    if (candidates.empty())
        candidates = fresh(book.GetSkillIds(BigSkillType::ItemSkill, SkillManager::MaxItemSkillNum));

    const int id = candidates.empty() ? 0
                                      : candidates[static_cast<std::size_t>(
                                            eng::Random::Range(0, static_cast<int>(candidates.size())))];
    // The candidates are already filtered, so only 0, the mark for an empty draw, can be in the
    // list before; it is kept once.
    if (std::find(skillIds.begin(), skillIds.end(), id) == skillIds.end()) skillIds.push_back(id);
    Log::Info([&] { return "GetRandomSkill skillId:" + std::to_string(id); });
    return id == 0 ? nullptr : ConfigSkill::GetByKey(id);
}

void SkillDialog::StudyOffer(const ConfigSkill* row) {
    // A press that arrives after the dialog has closed must not learn a second skill.
    if (!IsShow()) return;
    // An empty cell raises its event with null: nothing is learned, but the dialog still closes,
    // so the player is not stuck.
    if (row) {
        StudySkill(*row);
        Log::Info([&] { return "OnStudySkill _ConfigSkill name:" + row->Name; });
    }
    // Closing lets the battle play again, or opens the next level-up's choice.
    Close();
}

void SkillDialog::OnChangeSkillsVideoBtnClick() {
    WatchVideoFor(&SkillDialog::InitSkills, AdsManager::ChangeSkill);
}

void SkillDialog::OnGetAllVideoBtnClick() {
    WatchVideoFor(&SkillDialog::StudyAll, AdsManager::AllSkill);
}

void SkillDialog::WatchVideoFor(void (SkillDialog::*reward)(), const char* placement) {
    eng::Weak<SkillDialog> self = this;
    RequestRewardVideo(
        [self, reward](bool success) {
            // A result for a choice that is no longer on screen changes nothing.
            SkillDialog* dialog = self.Get();
            if (success && dialog && dialog->IsShow()) (dialog->*reward)();
        },
        placement);
}

// Learns the rows of the latest draw, skipping the empty offers. Only this path raises the video
// counter, so a video for new offers leaves the learn-all button as it was.
void SkillDialog::StudyAll() {
    for (const ConfigSkill* row : skillConfigs) {
        if (!row) continue;
        StudySkill(*row);
        Log::Info([&] { return "StudyAllSkill _ConfigSkill name:" + row->Name; });
    }
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetSkillVideoTimes(profile.SkillVideoTimes() + 1);
    RefreshVideoButton();
    Close();
}

void SkillDialog::RefreshVideoButton() {
    // Once per run: the counter starts again with the run.
    if (videoBtn) videoBtn->SetActive(PlayerInfo::Instance().SkillVideoTimes() <= 0);
}
