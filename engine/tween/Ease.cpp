/*
 * Maps a linear fraction to an eased one, either by a named formula or by a curve through keys.
 * The free Evaluate clamps its input and derives the out and in-out forms from the in formulas.
 * AnimationCurve::Evaluate interpolates between keys sorted by time, an order that Read enforces
 * but the constructor leaves to the caller. ReadEase and Read leave their output untouched when
 * they reject a name or a list.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/system/Log.h"

namespace eng {

namespace {

// Indexed by the value of Ease, so the order must match the enum; ToString and TryParse both rely
// on it.
constexpr std::array<const char*, 16> kNames = {
    "Linear",   "InQuad",     "OutQuad", "InOutQuad", "InCubic",   "OutCubic",  "InOutCubic", "InQuint",
    "OutQuint", "InOutQuint", "InBack",  "OutBack",   "InOutBack", "InElastic", "OutElastic", "InOutElastic"};

constexpr float kBack = 1.70158f;

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quint(float t) {
    return t * t * t * t * t;
}

float InBack(float t) {
    // Dips below 0 first: t = 0.5 gives 0.25 * (1.35 - 1.70), about -0.088, and t = 1 gives 1.
    return t * t * ((kBack + 1) * t - kBack);
}
float InElastic(float t) {
    // The formula alone gives about -0.0005 at t = 0, so the ends are pinned to exact values.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}

// Builds the out and in-out forms from an in form.
template <class F>
float Out(F in, float t) {
    return 1 - in(1 - t);
}
template <class F>
float InOut(F in, float t) {
    // Each half runs the in form at double speed and half height: Quad gives 0.125 at t = 0.25 and
    // 0.875 at t = 0.75.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

const char* ToString(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    return i < kNames.size() ? kNames[i] : "Linear";
}

bool TryParse(std::string_view text, Ease& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (text == kNames[i]) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return Quad(t);
        case Ease::OutQuad:
            return Out(Quad, t);
        case Ease::InOutQuad:
            return InOut(Quad, t);
        case Ease::InCubic:
            return Cubic(t);
        case Ease::OutCubic:
            return Out(Cubic, t);
        case Ease::InOutCubic:
            return InOut(Cubic, t);
        case Ease::InQuint:
            return Quint(t);
        case Ease::OutQuint:
            return Out(Quint, t);
        case Ease::InOutQuint:
            return InOut(Quint, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(InBack, t);
        case Ease::InOutBack:
            return InOut(InBack, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return Out(InElastic, t);
        case Ease::InOutElastic:
            return InOut(InElastic, t);
    }
    // Reached for a number outside the enum, which acts as Linear.
    return t;
}

bool ReadEase(const Fields& fields, std::string_view key, Ease& out) {
    if (!fields.Has(key)) return false;
    if (!fields.json()[std::string(key)].is_string()) return fields.Get(key, out);
    std::string name;
    fields.Get(key, name);
    if (TryParse(name, out)) return true;
    Log::Error("unknown easing \"" + name + "\"");
    return false;
}

AnimationCurve AnimationCurve::Linear() {
    return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return time;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    std::size_t i = 1;
    while (keys_[i].time < time)
        ++i;
    const CurveKey& a = keys_[i - 1];
    const CurveKey& b = keys_[i];
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    // Hermite weights; slopes are per unit of time, hence the factor span. Halfway from (0, 0)
    // with out slope 4 to (2, 4) with in slope 0 this gives 0.125 * 2 * 4 + 0.5 * 4 = 3.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

bool AnimationCurve::Read(const Fields& fields, std::string_view key, AnimationCurve& out) {
    if (!fields.Has(key)) return false;
    const nlohmann::json& list = fields.json()[std::string(key)];
    if (!list.is_array()) return false;
    std::vector<CurveKey> keys;
    std::vector<bool> hasTangents;
    for (const auto& k : list) {
        if (!k.is_array() || k.size() < 2 || !k[0].is_number() || !k[1].is_number()) return false;
        CurveKey key{k[0].get<float>(), k[1].get<float>()};
        bool tangents = k.size() >= 4 && k[2].is_number() && k[3].is_number();
        if (tangents) key.inTangent = k[2].get<float>(), key.outTangent = k[3].get<float>();
        // Equal times are allowed and make a step; a key that goes back in time rejects the whole
        // list.
        if (!keys.empty() && key.time < keys.back().time) return false;
        keys.push_back(key);
        hasTangents.push_back(tangents);
    }
    // For keys [0, 0], [1, 2], [3, 2] without slopes, the middle key gets in 2 and out 0, the
    // first copies its out slope 2 to in, and the last copies its in slope 0 to out.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (hasTangents[i]) continue;
        auto slope = [&](std::size_t x, std::size_t y) {
            float dt = keys[y].time - keys[x].time;
            return dt > 0 ? (keys[y].value - keys[x].value) / dt : 0.0f;
        };
        if (i > 0) keys[i].inTangent = slope(i - 1, i);
        if (i + 1 < keys.size()) keys[i].outTangent = slope(i, i + 1);
        if (i == 0) keys[i].inTangent = keys[i].outTangent;
        if (i + 1 == keys.size()) keys[i].outTangent = keys[i].inTangent;
    }
    out = AnimationCurve(std::move(keys));
    return true;
}

}  // namespace eng
