#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"

namespace eng {

// A scene load in progress. progress stops at 0.9 while activation is held back.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

  private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
    int stage_ = 0;
};

// Scenes are JSON files "Scenes/<name>.json": {"name": ..., "objects": [object nodes]}.
// Activating one destroys the previous scene's objects except those kept by DontDestroyOnLoad.
class SceneManager : public Module {
  public:
    // Null (and an error log) when the scene file does not exist.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Outside a frame the scene is active when this returns. Asked for while a frame runs (from a
    // hook, a delayed call, a routine, a handler), it becomes active at the end of that frame,
    // after the deferred destroys, so no hook finds its own object gone under it; a later ask in
    // the same frame replaces an earlier one. False (and an error log) when the scene file does
    // not exist.
    static bool LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();

    void EndFrame() override;

  private:
    static SceneManager& Get();
    static bool Activate(const std::string& name);

    std::vector<std::shared_ptr<AsyncOperation>> operations_;
    std::string pendingLoad_;  // asked for during the running frame
    std::string active_;
};

template <class T>
T* FindObjectOfType() {
    return Application::Current().world().FindObjectOfType<T>();
}
template <class T>
std::vector<T*> FindObjectsOfType() {
    return Application::Current().world().FindObjectsOfType<T>();
}

}  // namespace eng
