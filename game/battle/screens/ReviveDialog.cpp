/*
 * Runs the countdown of the revive offer and turns its buttons into a revive or a lost level.
 * UpdateUI restarts the clock and decides whether the item button shows, and Update then counts
 * down. The item and the video both close the dialog and end in Revive, which counts the revive in
 * the profile and tells the battle to go on.
 */
#include "game/battle/screens/ReviveDialog.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/GameManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/util/NumberText.h"
#include "game/platform/ads/AdsManager.h"
#include "game/platform/ads/RewardVideoButton.h"

namespace {
constexpr float kTickVolume = 2;
}

void ReviveDialog::ReadFields(const eng::Fields& fields) {
    fields.Ref("timeText", timeText);
    fields.Ref("reviveText", reviveText);
    fields.Ref("videButton", videButton);
    fields.Ref("reviveItemButton", reviveItemButton);
    fields.Get("timeMax", timeMax);
}

void ReviveDialog::UpdateUI() {
    tempTime = timeMax;
    timeNum = 0;
    const int items = PlayerInfo::Instance().GetItemData(kReviveItemId);
    if (reviveItemButton) reviveItemButton->SetActive(items > 0);
    if (items > 0 && reviveText) reviveText->SetText(NumberText::Integer(items) + "/1");
}

void ReviveDialog::Update(float dt) {
    // Once the time has dropped below zero the countdown stands still until UpdateUI restarts it.
    if (tempTime < 0) return;
    tempTime -= dt;
    // The cast drops the fraction, so text and sound change once per whole second: from 10, a
    // frame of 0.02 leaves 9.98 and shows 9s.
    const int t = static_cast<int>(tempTime);
    if (t == timeNum) return;
    timeNum = t;
    if (timeText) timeText->SetText(NumberText::Integer(t) + "s");
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(AudioType::lottery, kTickVolume);
}

void ReviveDialog::OnReviveBtnClick() {
    Close();
    PlayerInfo::Instance().SetItemData(kReviveItemId, -1);
    Revive();
}

void ReviveDialog::OnVideoBtnClick() {
    eng::Weak<ReviveDialog> self = this;
    RequestRewardVideo(
        [self](bool success) {
            ReviveDialog* dialog = self.Get();
            // The video can end after the dialog was closed or destroyed; then, or without
            // success, no revive is given.
            if (!success || !dialog || !dialog->IsShow()) return;
            dialog->Close();
            dialog->Revive();
        },
        AdsManager::Revive);
}

void ReviveDialog::Revive() {
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetReviveTimes(profile.ReviveTimes() + 1);
    if (GameManager* battle = GameManager::Instance()) battle->ReviveGame(1);
}

void ReviveDialog::OnExitClick() {
    if (GameManager* battle = GameManager::Instance()) battle->GameOverFail();
    Close();
}
