/*
 * Displays one skill row in a cell and reports when the player takes it. OwnedRows collects the
 * rows for a list, Init puts one of them into the title, description, icon and stars, and
 * OnStudySkill raises the event with the row Init stored last. Cells are reused, so Init also
 * clears what an earlier row left behind, including a running blink.
 */
#include "game/battle/screens/SkillItem.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/combat/BigSkillType.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/localization/Localization.h"

void SkillItem::ReadFields(const eng::Fields& fields) {
    fields.Ref("textTitle", textTitle);
    fields.Ref("textDesc", textDesc);
    fields.Ref("ImageIcon", ImageIcon);
    fields.Refs("StarIcons", StarIcons);
}

std::vector<const ConfigSkill*> SkillItem::OwnedRows(BigSkillType group) {
    const SkillManager& book = SkillManager::Instance();
    std::vector<const ConfigSkill*> rows;
    // The weapon is fetched separately from the group's rows; without a weapon the list holds just
    // those rows.
    if (group == BigSkillType::PlayerActiveSkill) {
        if (const ConfigSkill* weapon = book.WeaponSkillConfig()) rows.push_back(weapon);
    }
    for (const ConfigSkill* row : book.GetPlayerSkillConfig(group))
        rows.push_back(row);
    return rows;
}

void SkillItem::Init(const ConfigSkill* configSkill, bool isSkillDialog) {
    gameObject().SetActive(true);
    Config = configSkill;
    if (!Config) {
        // Nothing left to offer: the cell shows nothing of what it offered before.
        if (textTitle) textTitle->SetText("");
        if (textDesc) textDesc->SetText("");
        if (ImageIcon) ImageIcon->gameObject().SetActive(false);
        // An index of -1 is below the first star, so every star goes dark and none blinks.
        ShowStars(-1, false);
        return;
    }
    if (textTitle) textTitle->SetText(Localization::GetString(Config->Name));
    if (textDesc) textDesc->SetText(SkillManager::SkillDescString(Config->DESC, Config->Num));
    if (ImageIcon) {
        ImageIcon->gameObject().SetActive(true);
        ImageIcon->SetSprite(SkillManager::SkillIcon(Config->IconName));
    }
    const int level = SkillManager::Instance().GetSkillDataLevel(static_cast<SkillType>(Config->SkillType));
    // The index is that of the last lit star, counted from 0. At level 2 an offer passes 2,
    // lighting three stars with the third blinking; the pause list passes 1 and lights two.
    ShowStars(isSkillDialog ? level : level - 1, isSkillDialog);
}

void SkillItem::ShowStars(int index, bool blinkLast) {
    for (int i = 0; i < static_cast<int>(StarIcons.size()); ++i) {
        eng::Image* star = StarIcons[static_cast<std::size_t>(i)];
        if (!star) continue;
        // The blink loops without end, so it must be stopped before the star is reused, and the
        // alpha set back because the fade may have stopped halfway.
        eng::KillTweens(static_cast<eng::Graphic*>(star));
        star->SetAlpha(1);
        star->gameObject().SetActive(i <= index);
        // When the index lies past the last star, the whole row is lit and nothing blinks.
        if (blinkLast && i == index)
            eng::FadeTo(*star, 0, kBlinkSeconds).SetEase(eng::Ease::Linear).SetLoops(-1, eng::LoopType::Yoyo);
    }
}

void SkillItem::OnStudySkill() {
    onStudySkill(Config);
}
