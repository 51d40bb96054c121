#pragma once

#include <string>
#include <vector>

#include "game/battle/BattleDialog.h"

namespace eng {
class Transform;
}
class SkillItem;
struct ConfigSkill;

// The pause screen: it holds the battle and lists the owned skills (the weapon first, then the
// active ones; the passive ones below), five of each at most, with continue, quit (after a
// question) and the damage statistics.
class PauseUI : public BattleDialog {
  public:
    static constexpr int kCellsPerRow = 5;

    // The template of an owned-skill cell (a SkillItem), copied kCellsPerRow times under each root.
    std::string cellTemplate;
    eng::Transform* activeSkillRoot = nullptr;
    eng::Transform* passiveSkillRoot = nullptr;
    std::vector<SkillItem*> activeSkillItems;
    std::vector<SkillItem*> passiveSkillItems;

    void UpdateUI() override;
    void OnContinueClick();
    void OnExitBtnClick();
    void OnSkillStatClick();

    void ReadFields(const eng::Fields& fields) override;

  private:
    // Makes the row's cells on first use, side by side, then shows the first rows in them.
    void FillRow(std::vector<SkillItem*>& cells, eng::Transform* root,
                 const std::vector<const ConfigSkill*>& rows);
    void QuitBattle();
};
