#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/battle/TipType.h"
#include "game/foundation/audio/AudioType.h"

struct ConfigTip;

// A pooled floating tip: shown, kept for its duration of frame time (so it finishes during a
// pause), then handed back to the tips manager once.
class BaseTip : public eng::Behaviour {
  public:
    virtual void Init(const ConfigTip& config);
    // args is the text to show; empty leaves the template's text.
    virtual void Show(std::string_view args);
    virtual void Return();
    // A tip's sound, when it has one (volume 1, once, pitch 1).
    static void PlaySound(AudioType audioType);

    void ReadFields(const eng::Fields& fields) override;
    void Update(float dt) override;

    AudioType audioType = AudioType::None;
    bool isShow = false;
    TipType tipType = TipType::None;
    float duration = 0.5f;
    float tempTime = 0;
    const ConfigTip* Config = nullptr;
    std::string Args;
    bool isReturn = false;
};
