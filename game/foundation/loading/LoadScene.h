#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/SceneManager.h"

namespace eng {
class GameObject;
class Slider;
class Text;
}  // namespace eng

// The first scene's screen: loads the profile, brings in the main scene in the background and
// lets it replace this scene once the bar has filled.
class LoadScene : public eng::Behaviour {
  public:
    static constexpr const char* kMainScene = "MainScene";
    // A held-back load stops here, so the bar treats it as finished.
    static constexpr float kLoadedProgress = 0.9f;

    eng::Weak<eng::Slider> loadingSlider;
    eng::Weak<eng::Text> loadingText;
    eng::Weak<eng::Text> tipText;
    eng::Weak<eng::GameObject> enlogo;
    eng::Weak<eng::GameObject> cnlogo;
    float loadingSpeed = 1.5f;
    float targetValue = 0;
    std::shared_ptr<eng::AsyncOperation> operation;

    void ReadFields(const eng::Fields& fields) override;
    void Start() override;
    void Update(float deltaTime) override;

    // Where the bar goes in one frame of deltaTime seconds, heading for target.
    static float StepBar(float value, float target, float deltaTime, float speed);
    // The bar as the text shows it: whole percent, rounded down.
    static int Percent(float value);

  private:
    float barValue() const;
    bool loadingEndReported = false;
};
