/*
 * Reads widget event bindings from template data and postpones each until its target object can be
 * looked up. ReadBindings passes the pairs from ReadPairs to DeferOnTarget, whose step later binds
 * the method and appends the call to the widget's list.
 */
#include "engine/ui/UiActions.h"

#include "engine/core/Fields.h"
#include "engine/system/Log.h"

namespace eng {

void UiActions::ReportUnbound(const GameObject& object, std::string_view action) {
    Log::Error("UI binding \"" + std::string(action) + "\" has no target on \"" + object.name() + "\"");
}

std::vector<std::pair<std::string, std::string>> UiActions::ReadPairs(const Fields& fields,
                                                                      std::string_view key) {
    std::vector<std::pair<std::string, std::string>> out;
    if (!fields.Has(key)) return out;
    // Indexing a const nlohmann::json needs the key to exist, hence the Has check before it.
    const nlohmann::json& list = fields.json()[std::string(key)];
    if (!list.is_array()) {
        Log::Error("UI binding list \"" + std::string(key) + "\" is not a list");
        return out;
    }
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("method") || !entry["method"].is_string()) {
            Log::Error("UI binding in \"" + std::string(key) + "\" has no \"method\" text");
            continue;
        }
        // A target that is absent or not text becomes "", which means the template's root.
        std::string target =
            entry.contains("target") && entry["target"].is_string() ? entry["target"].get<std::string>() : "";
        out.emplace_back(std::move(target), entry["method"].get<std::string>());
    }
    return out;
}

void UiActions::DeferOnTarget(const Fields& fields, const std::string& target,
                              std::function<void(GameObject&)> step) {
    TemplateContext* context = fields.context();
    if (!context) return;
    // The step runs after this function has returned, so the target name is captured by copy; the
    // context pointer must still be valid then.
    context->Defer([context, target, step = std::move(step)] {
        GameObject* object = context->Resolve(target);
        if (!object) {
            Log::Error("UI binding target \"" + target + "\" not found");
            return;
        }
        step(*object);
    });
}

}  // namespace eng
