/*
 * Start puts the widgets in their first state, loads the profile and begins a held-back load of
 * the main scene; each Update then moves the bar toward that load's progress. The slider itself
 * stores the bar's position between frames: Update reads it back, steps it and writes it again.
 * Once the shown percent reaches 100, the load may activate its scene.
 */
#include "game/foundation/loading/LoadScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/platform/ads/AdsManager.h"
#include "game/platform/sdk/EventManager.h"

void LoadScene::ReadFields(const eng::Fields& fields) {
    fields.Ref("loadingSlider", loadingSlider);
    fields.Ref("loadingText", loadingText);
    fields.Ref("tipText", tipText);
    fields.Ref("enlogo", enlogo);
    fields.Ref("cnlogo", cnlogo);
    fields.Get("loadingSpeed", loadingSpeed);
}

void LoadScene::Start() {
    LanguageType language = Localization::GetLanguageType();
    if (tipText) tipText->gameObject().SetActive(language == LanguageType::ChineseSimplified);
    if (loadingSlider) loadingSlider->SetValue(0);
    bool chinese =
        language == LanguageType::ChineseSimplified || language == LanguageType::ChineseTraditional;
    if (cnlogo) cnlogo->SetActive(chinese);
    if (enlogo) enlogo->SetActive(!chinese);

    // The profile must be in memory before anything else of the game runs.
    PlayerInfo::Instance().LoadData();

    operation = eng::SceneManager::LoadSceneAsync(kMainScene);
    if (operation)
        operation->SetAllowSceneActivation(false);
    else
        Log::Error("The main scene cannot be loaded; the loading screen stays.");

    AdsManager::Instance().Init();
    EventManager::DataReport(EventManager::ACTION_LOADING_BEGIN, "", "");
}

float LoadScene::StepBar(float value, float target, float deltaTime, float speed) {
    if (value == target) return value;
    // The clamp keeps a long frame from carrying the bar past the target.
    float factor = std::clamp(deltaTime * speed, 0.0f, 1.0f);
    // At speed 1.5 a frame of 0.1 s gives a factor of 0.15: heading for 1, the bar goes from 0 to
    // 0.15, then to 0.2775, slowing as it nears the target.
    value += (target - value) * factor;
    // Easing alone only creeps closer, and Percent rounds down, so without this snap the text
    // could linger at 99 and hold back the scene change.
    if (std::fabs(target - value) < 0.01f) value = target;
    return value;
}

int LoadScene::Percent(float value) {
    return static_cast<int>(value * 100);
}

float LoadScene::barValue() const {
    return loadingSlider ? loadingSlider->value() : 0;
}

void LoadScene::Update(float deltaTime) {
    if (!operation) return;
    targetValue = operation->progress() >= kLoadedProgress ? 1.0f : operation->progress();
    float value = StepBar(barValue(), targetValue, deltaTime, loadingSpeed);
    if (loadingSlider) loadingSlider->SetValue(value);
    if (loadingText) loadingText->SetText(std::to_string(Percent(value)) + "%");
    if (Percent(value) < 100) return;
    operation->SetAllowSceneActivation(true);
    // Once is enough for the analytics; the bar may show 100 for a few frames before the swap.
    if (!loadingEndReported) EventManager::DataReport(EventManager::ACTION_LOADING_END, "", "");
    loadingEndReported = true;
}
