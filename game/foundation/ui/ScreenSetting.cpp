/*
 * Chooses at Awake whether the canvas scales by screen width or height.
 */
#include "game/foundation/ui/ScreenSetting.h"

#include "engine/core/GameObject.h"
#include "engine/system/Device.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/log/Log.h"

float ScreenSetting::MatchFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0) return 1;
    // Integer division drops the remainder: 2400 / 1080 gives 2 and matches width, 1920 / 1080
    // gives 1 and matches height.
    return screenHeight / screenWidth >= 2 ? 0.0f : 1.0f;
}

void ScreenSetting::Awake() {
    eng::CanvasScaler* scaler = gameObject().GetComponent<eng::CanvasScaler>();
    if (!scaler) {
        Log::Warning(name() + ": ScreenSetting needs a CanvasScaler on its object");
        return;
    }
    scaler->SetMatchWidthOrHeight(MatchFor(eng::Device::ScreenWidth(), eng::Device::ScreenHeight()));
}
