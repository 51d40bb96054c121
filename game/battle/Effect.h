#pragma once

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class SkeletonAnimation;
}
struct ConfigEffect;

// A pooled skeletal effect (a shield glow, a speed aura, a burning monster): its looping animation
// while attached, a closing animation, then back to the effect pool once. Its return is a delayed
// call on itself, so a despawn of this copy cancels it and it never reaches the copy's next use.
class Effect : public eng::Behaviour {
  public:
    void Init(const ConfigEffect& config, std::any args);
    void Destroy();
    void ReturnObj();

    void ReadFields(const eng::Fields& fields) override;

    eng::Weak<eng::SkeletonAnimation> skeleton;
    std::string skillName = "skill";
    std::string destroyName = "destroy";
    bool loop = true;
    eng::Vec3 offsePos;
    const ConfigEffect* Config = nullptr;
    std::any Args;
    bool hasDestroy = false;

    static constexpr float kReturnWithoutAnimation = 0.01f;
};
