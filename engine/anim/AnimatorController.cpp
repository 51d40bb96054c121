/*
 * Turns the JSON of an animator controller into checked data in which names have become indexes.
 * FromJson reads parameters, then states, then the default state and the transitions, because the
 * later parts are looked up by name in the earlier ones. A name that cannot be resolved ends the
 * load with a logged error and a null result, so no half-built controller reaches a caller. The
 * Animator relies on this and uses the indexes without checking them again.
 */
#include "engine/anim/AnimatorController.h"

#include <array>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/TextAsset.h"
#include "engine/system/Log.h"

namespace eng {

namespace {

// Matches the whole name, case included. On a miss, out keeps its old value and the result is
// false.
template <class E, std::size_t N>
bool ParseName(const std::array<std::pair<const char*, E>, N>& names, std::string_view text, E& out) {
    for (const auto& [name, value] : names) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

constexpr std::array<std::pair<const char*, AnimatorParameterType>, 4> kParameterTypes{{
    {"float", AnimatorParameterType::Float},
    {"int", AnimatorParameterType::Int},
    {"bool", AnimatorParameterType::Bool},
    {"trigger", AnimatorParameterType::Trigger},
}};

constexpr std::array<std::pair<const char*, AnimatorConditionMode>, 6> kConditionModes{{
    {"if", AnimatorConditionMode::If},
    {"ifNot", AnimatorConditionMode::IfNot},
    {"greater", AnimatorConditionMode::Greater},
    {"less", AnimatorConditionMode::Less},
    {"equals", AnimatorConditionMode::Equals},
    {"notEqual", AnimatorConditionMode::NotEqual},
}};

// A missing key, or one that holds something other than an array, counts as an empty list. That
// list is static because a reference to it is returned.
const nlohmann::json& List(const nlohmann::json& json, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = json.find(key);
    return it != json.end() && it->is_array() ? *it : empty;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::LoadResource(std::string_view path) {
    auto asset = JsonAsset::LoadResource(path);
    return asset ? FromJson(asset->json(), std::string(path)) : nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json,
                                                                 std::string path) {
    // Returns a null pointer, so that each failed check can log and leave FromJson in one
    // statement.
    auto fail = [&path](const std::string& what) {
        Log::Error("animator controller \"" + path + "\": " + what);
        return nullptr;
    };
    if (!json.is_object()) return fail("not a JSON object");
    auto controller = std::make_shared<AnimatorController>();
    controller->path_ = path;

    for (const auto& entry : List(json, "parameters")) {
        Fields fields(entry, nullptr, path);
        AnimatorParameter parameter;
        std::string type = "float";
        fields.Get("type", type);
        if (!fields.Get("name", parameter.name) || !ParseName(kParameterTypes, type, parameter.type))
            return fail("a parameter needs a name and a type of float, int, bool or trigger");
        // Values are kept as floats for all types, so true becomes 1 and false 0; a default that
        // is not a boolean is read as a number.
        if (auto d = entry.find("default"); d != entry.end() && d->is_boolean()) {
            parameter.defaultValue = d->get<bool>() ? 1.0f : 0.0f;
        } else {
            fields.Get("default", parameter.defaultValue);
        }
        controller->parameters_.push_back(std::move(parameter));
    }

    for (const auto& entry : List(json, "states")) {
        Fields fields(entry, nullptr, path);
        AnimatorState state;
        if (!fields.Get("name", state.name)) return fail("a state without a name");
        fields.Get("animation", state.animation);
        std::string sprite;
        if (fields.Get("sprite", sprite) && !sprite.empty()) state.sprite = FindSprite(sprite);
        fields.Get("loop", state.loop);
        fields.Get("speed", state.speed);
        fields.Get("length", state.length);
        // Kept as JSON, since each Animator makes behaviour objects of its own from these entries.
        if (entry.contains("behaviours")) state.behaviours = List(entry, "behaviours");
        controller->states_.push_back(std::move(state));
    }
    // Needed before front() below, and it ensures that there is a state for the Animator to enter.
    if (controller->states_.empty()) return fail("no states");

    // The first state is the default unless the data names another; naming an unknown one fails
    // the load.
    std::string defaultState = controller->states_.front().name;
    if (json.contains("defaultState")) Fields(json, nullptr, path).Get("defaultState", defaultState);
    controller->defaultState_ = controller->FindState(defaultState);
    if (controller->defaultState_ < 0) return fail("no default state \"" + defaultState + "\"");

    for (const auto& entry : List(json, "transitions")) {
        Fields fields(entry, nullptr, path);
        AnimatorTransition transition;
        std::string from, to;
        fields.Get("from", from);
        fields.Get("to", to);
        // The index -1 stands for any state, but it is also what FindState returns for an unknown
        // name. The check below therefore looks at the text as well, and a state called "any"
        // cannot be named as a source.
        transition.from = from == "any" ? -1 : controller->FindState(from);
        transition.to = controller->FindState(to);
        if ((transition.from < 0 && from != "any") || transition.to < 0)
            return fail("a transition from \"" + from + "\" to \"" + to + "\" names an unknown state");
        for (const auto& c : List(entry, "conditions")) {
            Fields condition(c, nullptr, path);
            AnimatorCondition parsed;
            // A condition without a mode asks whether its parameter is not 0, which suits bools
            // and triggers.
            std::string parameter, mode = "if";
            condition.Get("parameter", parameter);
            condition.Get("mode", mode);
            condition.Get("threshold", parsed.threshold);
            parsed.parameter = controller->FindParameter(parameter);
            if (parsed.parameter < 0 || !ParseName(kConditionModes, mode, parsed.mode))
                return fail("a condition on \"" + parameter + "\" names an unknown parameter or mode");
            transition.conditions.push_back(parsed);
        }
        float exitTime = 1;
        // Three cases: a given exit time is used; with conditions but no exit time the transition
        // may happen at once; with neither, it waits for time 1, the end of the first pass.
        // Without that last case it would be taken on the first update after entry.
        if (fields.Get("exitTime", exitTime) || transition.conditions.empty()) transition.exitTime = exitTime;
        controller->transitions_.push_back(std::move(transition));
    }
    return controller;
}

// Returns the first match, so of two states with the same name the later one cannot be reached by
// name.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace eng
