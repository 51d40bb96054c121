/*
 * Applies the effects of pickups that work at once: energy or coins for the run, healing, pulling
 * in the gems, or a skill played by the character. Every Take follows one path: it leaves if there
 * is no row, changes the run through the singletons, and calls ReturnToPool last, because the tip
 * still reads the item's position.
 */
#include "game/battle/InstantPickups.h"

#include "game/battle/Character.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/TipsManager.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerAttrType.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/SaturatingMath.h"
#include "game/foundation/util/NumberText.h"
#include "game/foundation/util/Utils.h"

namespace {

// The tip shows where the pickup lay, taken before it goes back to the pool.
void ShowTipHere(const BaseItem& item, TipType type, int number) {
    if (TipsManager* tips = TipsManager::Instance())
        tips->ShowTip(type, Utils::UIPos(item.transform().position()), number);
}

}  // namespace

void EnergyItem::Take() {
    if (!_ConfigItem) return;
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetCurrentSkillEnergy(SaturatingAdd(profile.CurrentSkillEnergy(), _ConfigItem->Num));
    ReturnToPool();
}

void CoinItem::Take() {
    if (!_ConfigItem) return;
    PlayerInfo& profile = PlayerInfo::Instance();
    // Without a level row the multiplier is a missing cell: 0.
    const ConfigGameLevel* level = profile.CurrentConfigGameLevel();
    // With Num 5 and LevelId 3 the run gains 15 coins; without a level row it gains 0, and the tip
    // still shows that 0.
    const int coins = SaturatingMul(_ConfigItem->Num, level ? level->LevelId : 0);
    profile.SetCurrentCoin(SaturatingAdd(profile.CurrentCoin(), coins));
    ShowTipHere(*this, TipType::Coin, coins);
    ReturnToPool();
}

void LifeItem::Take() {
    if (!_ConfigItem) return;
    // The bonus loses its fraction before the rate applies, and the product loses its own
    // afterwards: Num 10, bonus 2.9 and rate 1.5 give 1.5 * 12 = 18.
    const float bonus = static_cast<float>(
        TruncToInt(PlayerInfo::Instance().GetPlayerUpgradeAttrData(PlayerAttrType::MeatHeal)));
    const float rate = 1 + SkillManager::Instance().GetSkillDataNum(SkillType::EquipLifeItemRate);
    const int heal = TruncToInt(rate * (static_cast<float>(_ConfigItem->Num) + bonus));
    Log::Info([heal] { return "LifeItem LLLLLLLLLLLLLLL NUM:" + NumberText::Integer(heal); });
    // Without a character nobody is healed, but the tip still shows and the meat is used up.
    if (Character* hero = PlayerManager::Instance().GetCharacter()) hero->AddPlayerLife(heal);
    ShowTipHere(*this, TipType::Life, heal);
    ReturnToPool();
}

void MagnetItem::Take() {
    if (!_ConfigItem) return;
    PlayerManager::Instance().PickupAllEnergyItem();
    ReturnToPool();
}

void BombItem::Take() {
    if (!_ConfigItem) return;
    Character* hero = PlayerManager::Instance().GetCharacter();
    SkillController* skills = hero ? hero->GetSkillController() : nullptr;
    // The bomb is spent even when its row or the character's controller is absent.
    if (const ConfigSkill* bomb = ConfigSkill::GetByKey(kBombSkillId); bomb && skills)
        skills->PlaySkill(*bomb, nullptr, true);
    ReturnToPool();
}
