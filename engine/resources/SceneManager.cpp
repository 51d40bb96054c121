/*
 * Switches scenes, either at once, at the end of the running frame, or through an AsyncOperation
 * advanced by EndFrame. All three ways end in Activate, which reads the scene file, destroys the
 * old scene's objects, builds the new ones inactive and then activates them. The module instance
 * holds the pending name, the queued operations and the active scene's name.
 */
#include "engine/resources/SceneManager.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextAsset.h"
#include "engine/system/Log.h"

namespace eng {

namespace {
std::string ScenePath(const std::string& name) {
    return "Scenes/" + name;
}
}  // namespace

SceneManager& SceneManager::Get() {
    auto& app = Application::Current();
    if (auto* m = app.GetModule<SceneManager>()) return *m;
    return *app.AddModule(std::make_unique<SceneManager>());
}

// Only the file's existence is checked here; the JSON is read in Activate. The progress steps
// count frames: 0.5 after the first EndFrame, 0.9 after the second, and activation at the third if
// allowed.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!Resources::FindFile(ScenePath(name), {".json"})) {
        Log::Error("scene \"" + name + "\" not found");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    Get().operations_.push_back(op);
    return op;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Application::Current().inFrame()) return Activate(name);
    if (!Resources::FindFile(ScenePath(name), {".json"})) {
        Log::Error("scene \"" + name + "\" not found");
        return false;
    }
    Get().pendingLoad_ = name;
    return true;
}

const std::string& SceneManager::ActiveSceneName() {
    return Get().active_;
}

bool SceneManager::Activate(const std::string& name) {
    auto scene = JsonAsset::LoadResource(ScenePath(name));
    // Checked before anything is destroyed, so a bad file leaves the current scene in place.
    if (!scene || !scene->json().is_object()) {
        Log::Error("scene \"" + name + "\" not found or not a JSON object");
        return false;
    }
    World& world = Application::Current().world();
    world.DestroySceneObjects();
    Get().active_ = name;

    TemplateContext context(nullptr);
    std::vector<std::pair<GameObject*, bool>> roots;
    if (auto objects = scene->json().find("objects"); objects != scene->json().end() && objects->is_array()) {
        for (const auto& node : *objects) {
            bool active = true;
            if (GameObject* o = detail::BuildNode(node, nullptr, context, ScenePath(name), &active)) {
                roots.emplace_back(o, active);
            }
        }
    }
    // Deferred work runs once all roots are built and before any of them is activated.
    context.RunDeferred();
    for (auto& [object, active] : roots)
        object->SetActive(active);
    return true;
}

void SceneManager::EndFrame() {
    // The name is emptied before Activate runs, so one stored during activation is kept, not
    // wiped.
    if (!pendingLoad_.empty()) Activate(std::exchange(pendingLoad_, {}));
    // One stage per frame: read, then prepared (0.9), then activation once allowed.
    for (std::size_t i = 0; i < operations_.size(); ++i) {
        // Copied by value, and the loop goes by index, because hooks run by Activate may queue
        // another operation and reallocate the vector.
        auto op = operations_[i];
        switch (op->stage_) {
            case 0:
                op->progress_ = 0.5f;
                op->stage_ = 1;
                break;
            case 1:
                op->progress_ = 0.9f;
                op->stage_ = 2;
                break;
            default:
                if (op->allowActivation_) {
                    Activate(op->scene_);
                    op->progress_ = 1.0f;
                    op->done_ = true;
                }
                break;
        }
    }
    std::erase_if(operations_, [](const auto& op) { return op->done_; });
}

}  // namespace eng
