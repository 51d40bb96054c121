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
    static bool LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();

    void EndFrame() override;

  private:
    static SceneManager& Get();
    static bool Activate(const std::string& name);

    std::vector<std::shared_ptr<AsyncOperation>> operations_;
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
