#pragma once

#include <vector>

#include "game/battle/BattleDialog.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng
class SkillItem;
struct ConfigSkill;

// The level-up choice, queued at every level-up of the run's skill energy: it holds the battle,
// shows the owned skills as two rows of icons and offers three skills drawn from the skill book.
// Taking one learns it and closes the dialog; a video draws three new offers, another (once per
// run) learns all three.
class SkillDialog : public BattleDialog {
  public:
    // Until the character has played this many skills, new active skills come first.
    static constexpr int kEarlySkillCount = 5;
    static constexpr int kOfferCount = 3;

    eng::GameObject* videoBtn = nullptr;
    std::vector<SkillItem*> skillItemsList;
    std::vector<eng::Image*> activeSkillImgList;
    std::vector<eng::Image*> passiveSkillImgList;

    // The ids offered in the current draw (every draw leaves them out) and their rows, in offer
    // order, null where nothing was left to offer.
    std::vector<int> skillIds;
    std::vector<const ConfigSkill*> skillConfigs;
    int activeSkillNum = 0;
    int passiveSkillNum = 0;

    void UpdateUI() override;
    void InitSkills();
    // One staged draw; null when every list ran dry.
    const ConfigSkill* GetRandomSkill();

    void OnChangeSkillsVideoBtnClick();
    void OnGetAllVideoBtnClick();

    void ReadFields(const eng::Fields& fields) override;
    void Awake() override;

  private:
    void InitActiveSkill();
    void InitPassiveSkill();
    void InitSkillItem();
    void RefreshVideoButton();
    // A cell's offer was taken: the row it showed when pressed is learned, then the dialog closes.
    void StudyOffer(const ConfigSkill* row);
    void StudyAll();
    // The reward runs when a video of the placement was watched to its end.
    void WatchVideoFor(void (SkillDialog::*reward)(), const char* placement);
};
