/*
 * Times a pooled tip: Init readies it, Show starts the clock, and Update runs it until Return
 * hands the tip back.
 */
#include "game/battle/BaseTip.h"

#include "engine/core/Fields.h"
#include "game/battle/TipsManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/ConfigTip.h"

void BaseTip::ReadFields(const eng::Fields& fields) {
    fields.Get("audioType", audioType);
    fields.Get("duration", duration);
}

void BaseTip::Init(const ConfigTip& config) {
    Config = &config;
    tipType = static_cast<TipType>(config.TipType);
    // Keeps Update idle until Show.
    isShow = false;
    isReturn = false;
}

void BaseTip::Show(std::string_view args) {
    Args = args;
    tempTime = 0;
    isShow = true;
    PlaySound(audioType);
}

void BaseTip::PlaySound(AudioType audioType) {
    if (audioType == AudioType::None) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(audioType, 1, false, 1);
}

void BaseTip::Update(float dt) {
    if (!isShow) return;
    tempTime += dt;
    // At the default 0.5 with steps of 0.25, the tip is still up at 0.5 and goes at 0.75.
    if (tempTime <= duration) return;
    isShow = false;
    Return();
}

void BaseTip::Return() {
    if (isReturn) return;
    // Stays set until the next Init, so a second Return despawns nothing.
    isReturn = true;
    if (TipsManager* tips = TipsManager::Instance()) tips->Despawn(this);
}
