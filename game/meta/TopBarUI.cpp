#include "game/meta/TopBarUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/UIManager.h"
#include "game/foundation/util/NumberText.h"
#include "game/foundation/util/TimeUtil.h"
#include "game/foundation/util/Utils.h"
#include "game/meta/UnlockManager.h"

namespace {

void SetText(eng::Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void ClickSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(AudioType::ButtonClick, 1, false, 1);
}

void OpenScreen(UIID id) {
    if (UIManager* ui = UIManager::Instance()) ui->OpenUI(id);
}

// Adding takes an earlier copy off first, so a handler is there once however often the bar is
// enabled.
template <class Event, class Handler>
void Follow(Event& event, TopBarUI* bar, Handler handler, bool subscribe) {
    event.Remove(bar, handler);
    if (subscribe) event.Add(bar, handler);
}

}  // namespace

void TopBarUI::ReadFields(const eng::Fields& fields) {
    fields.Ref("TextName", TextName);
    fields.Ref("TextCoinsNum", TextCoinsNum);
    fields.Ref("TextGemsNum", TextGemsNum);
    fields.Ref("TextEnergyNum", TextEnergyNum);
    fields.Ref("TextEnergyTime", TextEnergyTime);
    fields.Ref("TextLevel", TextLevel);
    fields.Ref("ImgExp", ImgExp);
}

void TopBarUI::OnEnable() {
    Subscribe(true);
}

void TopBarUI::OnDisable() {
    Subscribe(false);
}

void TopBarUI::Subscribe(bool subscribe) {
    PlayerInfo& profile = PlayerInfo::Instance();
    Follow(profile.onCoinsChanged, this, &TopBarUI::UpdateCoins, subscribe);
    Follow(profile.onGemsChanged, this, &TopBarUI::UpdateGems, subscribe);
    Follow(profile.onEnergyChanged, this, &TopBarUI::UpdateEnergys, subscribe);
    Follow(profile.onPlayerLevelChanged, this, &TopBarUI::UpdateLevel, subscribe);
    Follow(profile.onPlayerExpChanged, this, &TopBarUI::UpdateExp, subscribe);
}

void TopBarUI::UpdateUI() {
    // The accumulated frame time stays: a bar that has counted a second runs a pass next frame.
    timeNum = 0;
    SetText(TextName, PlayerInfo::Instance().UserName());
    UpdateCoins();
    UpdateGems();
    UpdateEnergys();
    UpdateLevel(0);
    UpdateExp(0);
    UpdateEnergyTime();
    UpdateEnergyTimeText(0);
}

void TopBarUI::UpdateCoins() {
    SetText(TextCoinsNum, Utils::StringK2(PlayerInfo::Instance().CoinsNum()));
}

void TopBarUI::UpdateGems() {
    SetText(TextGemsNum, Utils::StringK2(PlayerInfo::Instance().GemsNum()));
}

void TopBarUI::UpdateEnergys() {
    UpdateEnergyTime();
    SetText(TextEnergyNum, NumberText::Integer(PlayerInfo::Instance().EnergyNum()) + "/" +
                               NumberText::Integer(maxEnergyNum));
}

void TopBarUI::UpdateLevel(int /*level*/) {
    SetText(TextLevel, Localization::GetString("PlayerLevel", PlayerInfo::Instance().PlayerLevel()));
}

void TopBarUI::UpdateExp(int /*exp*/) {
    if (ImgExp) ImgExp->SetFillAmount(PlayerInfo::Instance().CurrentPlayExpRate());
}

void TopBarUI::UpdateEnergyTime() {
    const PlayerInfo& profile = PlayerInfo::Instance();
    needAddEnergy = profile.EnergyNum() < maxEnergyNum;
    engryTime = profile.EnergyTime();
    if (!needAddEnergy) UpdateEnergyTimeText(0);
}

void TopBarUI::UpdateEnergyTimeText(float seconds) {
    SetText(TextEnergyTime, seconds != 0 ? Utils::GetMSTime(seconds) : std::string());
}

void TopBarUI::Update(float deltaTime) {
    if (!needAddEnergy) return;
    tempEnergyTime += deltaTime;
    const auto whole = static_cast<std::int64_t>(tempEnergyTime);
    if (whole <= timeNum) return;
    timeNum = whole;
    RegenerationPass();
}

void TopBarUI::RegenerationPass() {
    PlayerInfo& profile = PlayerInfo::Instance();
    const std::int64_t now = TimeUtil::SystemNow();
    // One step a pass; the stamp moves by the interval, not to now, so later steps stay due.
    if (now - engryTime >= maxEnergyTime) {
        engryTime += maxEnergyTime;
        profile.SetEnergyTime(engryTime);
        // A step fills up to the maximum and no further.
        profile.AddEnergy(std::min(everytimeEnergyNum, maxEnergyNum - profile.EnergyNum()));
        profile.SaveData();
    }
    if (profile.EnergyNum() < maxEnergyNum) {
        // With steps still due the countdown shows nothing rather than a time below zero; with a
        // clock set back it shows more than one interval.
        const std::int64_t left = maxEnergyTime - (now - engryTime);
        UpdateEnergyTimeText(static_cast<float>(std::max<std::int64_t>(left, 0)));
        return;
    }
    profile.SetEnergyTime(now);
    needAddEnergy = false;
    UpdateEnergyTimeText(0);
}

void TopBarUI::OnSettingBtnClick() {
    ClickSound();
    OpenScreen(UIID::SettingDialog);
}

void TopBarUI::OnEnergyBtnClick() {
    ClickSound();
    OpenScreen(UIID::EnergyDialog);
}

void TopBarUI::OnShopBtnClick() {
    // A locked shop's button does nothing at all.
    if (!UnlockManager::Instance().Unlock(UnlockType::ShopBtn)) return;
    ClickSound();
    OpenScreen(UIID::ShopUI);
}
