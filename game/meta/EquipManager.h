#pragma once

#include <memory>
#include <optional>
#include <string>

namespace eng {
class Sprite;
}

// Stand-in until the equipment rules land: Init and UpdateEquipAttrSkillData do nothing, no
// piece has a look yet and nothing is there to wear or merge. It will hold the equipment rules: worn pieces,
// upgrades, and the skills and attributes they bring to a run.
class EquipManager {
  public:
    static EquipManager& Instance();

    // Will rebuild the equipment skills of the run.
    void Init();
    // Will refresh the attribute and skill numbers the worn pieces give.
    void UpdateEquipAttrSkillData();
    // Whether a piece could be worn or merged (the equipment button's marker).
    bool HasRedPonit() const;
    // The template path of the worn weapon: the broadsword, the weapon worn when nothing is,
    // while the equipment rows do not exist.
    std::string WeaponPrefabPath() const;

    // How a piece is drawn: its icon and its quality's frame.
    struct PieceLook {
        std::shared_ptr<eng::Sprite> icon;
        std::shared_ptr<eng::Sprite> qualityFrame;
    };
    // The look of the piece of that equipment row; none while the equipment rows do not exist.
    std::optional<PieceLook> EquipPieceLook(int equipId) const;
};
