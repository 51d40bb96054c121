#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Sprite;

enum class AnimatorParameterType : int { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // ints and bools (0 or 1) too
};

// "if" holds for a set bool or trigger, "ifNot" for a clear one; the others compare a number.
enum class AnimatorConditionMode : int { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    // The passes of the state that must have played first (1: at its end); none: at any time.
    std::optional<float> exitTime;
};

// A state shows an animation of the skeleton on the animator's object, or a sprite, or nothing.
struct AnimatorState {
    std::string name;
    std::string animation;
    std::shared_ptr<Sprite> sprite;
    bool loop = false;
    float speed = 1;
    float length = 1;  // seconds of one pass when no skeleton animation gives it
    nlohmann::json behaviours = nlohmann::json::array();
};

// A state machine from "Animators/<Name>.json" (format in engine/anim/README.md), shared by every
// animator that uses it.
class AnimatorController {
  public:
    static std::shared_ptr<AnimatorController> LoadResource(std::string_view path);
    // Null (and logged with path) when the controller is malformed.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string path);

    const std::string& path() const { return path_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

  private:
    std::string path_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    int defaultState_ = -1;
};

}  // namespace eng
