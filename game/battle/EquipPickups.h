#pragma once

#include "game/battle/BaseItem.h"

namespace eng {
class SpriteRenderer;
}
struct ConfigItemRes;

// The pickups kept for the end of the run: taken, they join the run's picked-up list (granted
// when the run is settled, and saved with it meanwhile) instead of reaching the profile.

// One equipment piece; the row's ResId is its equipment row, drawn with its icon and quality frame.
class EquipItem : public BaseItem {
  public:
    void Init(const ConfigItem& configItem, std::any args = {}) override;
    void ReadFields(const eng::Fields& fields) override;

    // Parts of the pickup's own template.
    eng::SpriteRenderer* equipRenderer = nullptr;
    eng::SpriteRenderer* qualityRenderer = nullptr;

  protected:
    void Take() override;
};

// Fragments of one equipment slot; the row's ResId is both their count key and their look.
class FragmentItem : public BaseItem {
  public:
    void Init(const ConfigItem& configItem, std::any args = {}) override;
    void ReadFields(const eng::Fields& fields) override;

    // Part of the pickup's own template.
    eng::SpriteRenderer* fragmentRenderer = nullptr;
    const ConfigItemRes* configItemRes = nullptr;

  protected:
    void Take() override;
};
