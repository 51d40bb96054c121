#pragma once

#include <string_view>
#include <vector>

namespace eng {

class Fields;

enum class Ease : int {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InCubic = 4,
    OutCubic = 5,
    InOutCubic = 6,
    InQuint = 7,
    OutQuint = 8,
    InOutQuint = 9,
    InBack = 10,
    OutBack = 11,
    InOutBack = 12,
    InElastic = 13,
    OutElastic = 14,
    InOutElastic = 15
};
const char* ToString(Ease ease);
bool TryParse(std::string_view text, Ease& out);

// The eased fraction for a linear fraction t in [0, 1]; 0 and 1 map to themselves, back and
// elastic overshoot in between.
float Evaluate(Ease ease, float t);
// Reads an easing given by name ("OutCubic") or number; an unknown name is logged.
bool ReadEase(const Fields& fields, std::string_view key, Ease& out);

struct CurveKey {
    float time = 0;
    float value = 0;
    // Slopes at the key; a missing one is taken from the straight line to the neighbouring key.
    float inTangent = 0;
    float outTangent = 0;
};

// A curve through keys, cubic (Hermite) between them and flat before the first and after the last.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {}
    // The straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear();

    float Evaluate(float time) const;
    bool empty() const { return keys_.empty(); }
    const std::vector<CurveKey>& keys() const { return keys_; }

    // Reads [[time, value], [time, value, inTangent, outTangent], ...]; false when absent or bad.
    static bool Read(const Fields& fields, std::string_view key, AnimationCurve& out);

  private:
    std::vector<CurveKey> keys_;
};

}  // namespace eng
